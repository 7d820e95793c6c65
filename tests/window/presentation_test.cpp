// The presentation services on the real window: the typed message display,
// scene pictures, the title flicker's frames, the sounds and the list.
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/typing_schedule.h"
#include "label_ink.h"
#include "pacing/caught_up_timer.h"
#include "state/game_error.h"
#include "state/sjis.h"
#include "support/wave_bytes.h"
#include "window/game_label.h"
#include "window/gauge.h"
#include "window/list_box.h"
#include "window/picture_area.h"
#include "window/picture_file.h"
#include "window/qt_text.h"
#include "window/screen_mode.h"
#include "window/title_frames.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

class Presentation : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    ASSERT_TRUE(form);
  }

  QColor PictureAt(int x, int y) const { return Find("cg")->grab().toImage().pixelColor(x, y); }

  void WritePicture(const std::string& file, QSize size, QColor colour) const {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.Picture(file).string()), "BMP"));
  }
};

// Records what moji_l showed each time it was painted, and how many ticks
// Timer3 had delivered by then.
class PaintLog : public QObject {
 public:
  PaintLog(QLabel* label, CaughtUpTimer* timer) : label_(label) {
    label->installEventFilter(this);
    connect(timer, &CaughtUpTimer::timeout, this, [this] { ++ticks_; });
  }
  std::vector<QString> texts;
  std::vector<int> ticks;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && (texts.empty() || texts.back() != label_->text())) {
      texts.push_back(label_->text());
      ticks.push_back(ticks_);
    }
    return false;
  }

 private:
  QLabel* label_;
  int ticks_ = 0;
};

TEST_F(Presentation, ShowTextPaintsEachStepAndHoldsTicksAndClicksUntilItEnds) {
  QCoreApplication::processEvents();
  PaintLog paints(Find<QLabel>("moji_l"),
                  form->findChild<CaughtUpTimer*>(QStringLiteral("Timer3")));
  int clicks = 0;
  auto* reset = Find<QPushButton>("BitBtn1");
  QObject::connect(reset, &QPushButton::clicked, [&] { ++clicks; });
  // A click made while the text is typed waits for the typing to end.
  QCoreApplication::postEvent(
      reset, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      reset, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));

  form->ShowText("abcde");

  EXPECT_EQ(paints.texts, (std::vector<QString>{"", "ab", "abcd", "abcde"}));
  for (int ticks : paints.ticks) EXPECT_EQ(ticks, paints.ticks.front()) << "no tick meanwhile";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->game().state.type_pos, 0);
  EXPECT_EQ(form->Caption(Control::moji_l), "abcde");
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
}

// A clock that moves only when the typed display sleeps: each sleep takes it
// to the deadline asked for, which is noted with what the message showed
// when the display went to sleep.
class SteppedClock {
 public:
  TypingClock Clock(const QLabel* message) {
    return {[this] { return now_; },
            [this, message](TypingClock::TimePoint deadline) {
              deadlines.push_back(
                  std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start_));
              shown.push_back(message->text().toStdString());
              now_ = std::max(now_, deadline);
            }};
  }
  std::vector<std::chrono::milliseconds> deadlines;
  std::vector<std::string> shown;

 private:
  TypingClock::TimePoint start_ = TypingClock::TimePoint(std::chrono::hours(1));
  TypingClock::TimePoint now_ = start_;
};

// Step k is due 20 ms x k after the start and the typing ends 400 ms after
// the interval that follows the last step; each step shows two more bytes.
TEST_F(Presentation, ShowTextSleepsUntilEachStepIsDueAndThroughTheClosingPause) {
  using std::chrono::milliseconds;
  const struct {
    const char* what;
    std::string text;
    std::vector<milliseconds> deadlines;
    std::vector<std::string> shown_after_the_first_sleep;
  } rows[] = {
      {"nothing", "", {milliseconds(0), milliseconds(420)}, {""}},
      {"five bytes",
       "abcde",
       {milliseconds(0), milliseconds(20), milliseconds(40), milliseconds(60), milliseconds(480)},
       {"", "ab", "abcd", "abcde"}},
      {"two full-width characters",
       Sjis("宝箱"),
       {milliseconds(0), milliseconds(20), milliseconds(40), milliseconds(460)},
       {"", "宝", "宝箱"}},
  };
  for (const auto& row : rows) {
    SteppedClock clock;
    form->SetTypingClock(clock.Clock(Find<QLabel>("moji_l")));
    form->ShowText(row.text);
    EXPECT_EQ(clock.deadlines, row.deadlines) << row.what;
    ASSERT_FALSE(clock.shown.empty()) << row.what;
    EXPECT_EQ(std::vector<std::string>(clock.shown.begin() + 1, clock.shown.end()),
              row.shown_after_the_first_sleep)
        << row.what;
  }
}

TEST_F(Presentation, ShowTextOfNothingClearsTheMessage) {
  QCoreApplication::processEvents();
  form->ShowText("");
  EXPECT_EQ(Find<QLabel>("moji_l")->text(), QString());
  EXPECT_EQ(form->game().state.type_pos, 0);
}

TEST_F(Presentation, ShowTextDrawsCarriageReturnsAsLineBreaks) {
  form->SetMessageColour(colour::kAqua);
  form->ShowText(Sjis("宝箱だ!\rGOLD+5"));
  const QLabel* message = Find<QLabel>("moji_l");
  EXPECT_EQ(message->text(), QString::fromUtf8("宝箱だ!\nGOLD+5"));
  EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(0, 255, 255));
}

TEST_F(Presentation, AMissingOrUnreadablePictureFailsWithItsFullPath) {
  fs::create_directory(folder.Picture("folder.bmp"));
  WriteBytes(folder.Picture("text.bmp"), "not a picture");
  for (const char* file : {"nothing.bmp", "folder.bmp", "text.bmp"}) {
    try {
      form->LoadPicture(file);
      ADD_FAILURE() << file << " loaded";
    } catch (const GameError& error) {
      EXPECT_EQ(error.Text(),
                Sjis("ﾌｧｲﾙ ") + folder.Picture(file).string() + Sjis(" は開けません."));
    }
  }
}

TEST_F(Presentation, PicturesStandAtTheTopLeftUntilStretchingIsOn) {
  form->SetTimer(Timer::Timer3, false);
  WritePicture("small.bmp", QSize(100, 50), Qt::red);
  form->LoadPicture("small.bmp");
  EXPECT_EQ(PictureAt(10, 10), Qt::red);
  EXPECT_NE(PictureAt(200, 150), Qt::red);
  form->SetPictureStretch(true);
  EXPECT_EQ(PictureAt(272, 199), Qt::red);
}

TEST_F(Presentation, TitleFramesAreBlackOrTheTitlePictureFillingTheArea) {
  form->SetTimer(Timer::Timer3, false);
  form->BlackOutPicture();
  EXPECT_EQ(PictureAt(0, 0), Qt::black);
  EXPECT_EQ(PictureAt(272, 199), Qt::black);
  ASSERT_TRUE(FlickerShowsTheTitle(*form));
  for (int32_t placement = 0; placement < 4; ++placement) {
    form->DrawTitle(placement);
    const QImage frame = Find("cg")->grab().toImage();
    int black = 0;
    for (int y = 0; y < 200; y += 10) {
      for (int x = 0; x < 273; x += 10) black += frame.pixelColor(x, y) == Qt::black;
    }
    EXPECT_LT(black, 28 * 20 / 2) << "placement " << placement << " covers the area";
  }
}

// Notes every paint of a widget; for the picture area also what it showed.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  int paints = 0;
  std::vector<QImage> pictures;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    if (auto* area = dynamic_cast<PictureArea*>(widget_)) pictures.push_back(area->Picture());
    return false;
  }

 private:
  QWidget* widget_;
};

// The window's ticks on a clock the test moves by hand: the title's frames
// come when the test says a frame is due.
class PacedPresentation : public Presentation {
 protected:
  void SetUp() override {
    Presentation::SetUp();
    QCoreApplication::processEvents();
    TakeOverTheTimers();
  }
  void NextFrameDue() {
    if (form->TimerOn(Timer::Timer3)) Title()->Frame();
  }
  // One tick of Timer3: its clock moves on by its interval, and a handler
  // or a frame catches the tick up.
  void Tick() {
    tick_now_ += Title()->interval();
    Title()->CatchUp();
    QCoreApplication::processEvents();
  }
  // The ticks of Timer2 and Timer3 and the title's frames come from the
  // test alone; the title's timer stays on, as the rules see it.
  void TakeOverTheTimers() {
    Title()->SetClock([this] { return tick_now_; });
    // Its ticks start afresh on the test's clock.
    form->SetTimer(Timer::Timer3, false);
    form->SetTimer(Timer::Timer3, true);
  }
  // The clock of both Timer2 and Timer3, which tick with one another.
  void MoveTickClock(std::chrono::nanoseconds by) { tick_now_ += by; }
  CaughtUpTimer* Title() const { return form->findChild<CaughtUpTimer*>(QStringLiteral("Timer3")); }
  CaughtUpTimer* Refresh() const {
    return form->findChild<CaughtUpTimer*>(QStringLiteral("Timer2"));
  }
  TickSchedule::TimePoint TickNow() const { return tick_now_; }

 private:
  TickSchedule::TimePoint tick_now_ = TickSchedule::TimePoint(std::chrono::hours(1));
};

// Every tick blacks the area out or draws the title in one of its placements
// and turns the phase; of a batch of ticks, the frame shows the picture of
// the latest.
TEST_F(PacedPresentation, TheFlickerDrawsAndTurnsAtEveryTickAndTheFrameShowsTheLatest) {
  auto* area = Find<PictureArea>("cg");
  const TitleFrames frames(TitleRegion(LoadPictureFile(folder.Picture("title.bmp"))), area->size());
  PaintCount paints(area);
  const int32_t& phase = form->game().state.shake_phase;
  for (int tick = 0; tick < 12; ++tick) {
    const int32_t before = phase;
    Tick();
    EXPECT_EQ(phase, 1 - before) << "tick " << tick;
    if (before == 0) {
      EXPECT_TRUE(area->ShowsBlack()) << "tick " << tick;
      EXPECT_TRUE(area->Picture().isNull()) << "tick " << tick << ": a black fill keeps no picture";
    } else {
      const auto placements = {0, 1, 2, 3};
      EXPECT_TRUE(
          std::any_of(placements.begin(), placements.end(),
                      [&](int placement) { return area->Picture() == frames.Frame(placement); }))
          << "tick " << tick << " shows a placement of the title";
    }
  }
  QCoreApplication::processEvents();

  // A frame's batch of three ticks paints once, with the last tick's picture.
  const int painted = paints.paints;
  MoveTickClock(3 * Title()->interval());
  NextFrameDue();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints.paints > painted; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.paints, painted + 1);
  EXPECT_EQ(paints.pictures.back(), area->Picture()) << "the frame shows the latest tick";
}

// A frame whose ticks leave the area as the screen shows it already is not
// painted: two ticks after a black frame black the area out again. A paint
// of part of the area, meanwhile showing something else, leaves the screen
// mixed, and the next batch paints the whole area even though it ends on
// the look of the last whole paint.
TEST_F(PacedPresentation, AFrameLikeTheOneOnTheScreenIsNotPaintedAgain) {
  auto* area = Find<PictureArea>("cg");
  while (form->game().state.shake_phase != 0) Tick();
  Tick();
  ASSERT_TRUE(area->ShowsBlack());
  NextFrameDue();
  QCoreApplication::processEvents();
  PaintCount paints(area);

  MoveTickClock(2 * Title()->interval());
  NextFrameDue();
  QCoreApplication::processEvents();
  EXPECT_TRUE(area->ShowsBlack());
  EXPECT_EQ(paints.paints, 0) << "a title frame and black again";

  MoveTickClock(Title()->interval());
  NextFrameDue();
  QCoreApplication::processEvents();
  EXPECT_FALSE(area->ShowsBlack());
  EXPECT_EQ(paints.paints, 1) << "a title frame after the black one";

  form->SetTimer(Timer::Timer3, false);
  area->HoldPaints();
  area->FillBlack();
  area->update(QRect(0, 0, 10, 10));
  NextFrameDue();
  QCoreApplication::processEvents();
  ASSERT_EQ(paints.paints, 2) << "the corner";
  area->HoldPaints();
  area->DrawFrame(paints.pictures.front());
  area->ShowHeldChanges();
  NextFrameDue();
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.paints, 3) << "the whole area again";
}

// A handler between two frames first runs the title's ticks due before it:
// the new game of re finds the two ticks of the 12 ms since the last frame
// drawn, and switches the flicker off after them.
TEST_F(PacedPresentation, AHandlerBetweenFramesRunsTheTitleTicksDueBeforeIt) {
  int ticks = 0;
  bool timer_on_at_last_tick = false;
  QObject::connect(Title(), &CaughtUpTimer::timeout, [&] {
    ++ticks;
    timer_on_at_last_tick = form->TimerOn(Timer::Timer3);
  });
  SteppedClock typing;
  form->SetTypingClock(typing.Clock(Find<QLabel>("moji_l")));
  const int32_t phase = form->game().state.shake_phase;
  MoveTickClock(std::chrono::milliseconds(12));
  Find<QPushButton>("re")->click();
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(timer_on_at_last_tick) << "the ticks came before the new game";
  EXPECT_EQ(form->game().state.shake_phase, phase) << "two ticks turn the phase twice";
  EXPECT_FALSE(form->TimerOn(Timer::Timer3));
  MoveTickClock(std::chrono::milliseconds(50));
  Title()->Frame();
  EXPECT_EQ(ticks, 2) << "no tick after the flicker is off";
}

// A handler between two of the refresh's batches first runs its ticks due
// before it: magic_b, 25 ms into the run, types its message after the
// ticks of 10 and 20 ms. The first tick after it runs at its own time, the
// next ones at the tick that paints a frame.
TEST_F(PacedPresentation, AHandlerBetweenBatchesRunsTheRefreshTicksDueBeforeIt) {
  form->SetTypingClock(SteppedClock().Clock(Find<QLabel>("moji_l")));
  Find<QPushButton>("re")->click();
  ASSERT_TRUE(form->TimerOn(Timer::Timer2));
  int ticks = 0;
  QObject::connect(Refresh(), &CaughtUpTimer::timeout, [&] { ++ticks; });
  std::optional<int> ticks_when_typed;
  TypingClock::TimePoint typing_now{};
  form->SetTypingClock(
      {[&] {
         if (!ticks_when_typed) ticks_when_typed = ticks;
         return typing_now;
       },
       [&](TypingClock::TimePoint deadline) { typing_now = std::max(typing_now, deadline); }});
  MoveTickClock(std::chrono::milliseconds(25));
  Find<QPushButton>("magic_b")->click();
  EXPECT_EQ(ticks_when_typed, 2);
  EXPECT_EQ(Refresh()->NextWake(), TickNow() + std::chrono::milliseconds(5))
      << "on time after the handler";
  MoveTickClock(std::chrono::milliseconds(5));
  Refresh()->CatchUp();
  EXPECT_EQ(ticks, 3);
  EXPECT_GT(Refresh()->NextWake(), TickNow() + Refresh()->interval()) << "at a frame's tick again";
}

// A refresh that levels the hero up types its message, which holds the
// thread: the ticks due meanwhile merge into one, due at the hold's end. When
// the level-up's picture is missing, the tick then shows its error box, and
// a real timer sends nothing to a timer whose own tick is still running: the
// box's loop puts its next tick an interval after the box, and none is
// merged.
TEST_F(PacedPresentation, ARefreshThatHoldsMergesItsTicksAndOneWhoseBoxOpensDropsThem) {
  const struct {
    const char* what;
    bool picture_missing;
    std::chrono::milliseconds next_tick_after_the_tick;
  } rows[] = {{"the typed level-up", false, std::chrono::milliseconds(0)},
              {"the level-up's error box after it", true, std::chrono::milliseconds(10)}};
  Find<QPushButton>("re")->click();
  ASSERT_TRUE(form->TimerOn(Timer::Timer2));
  int ticks = 0;
  QObject::connect(Refresh(), &CaughtUpTimer::timeout, [&] { ++ticks; });
  // The typed display sleeps on the ticks' clock.
  form->SetTypingClock({[this] { return TickNow(); },
                        [this](TypingClock::TimePoint deadline) {
                          MoveTickClock(std::max(deadline - TickNow(), {}));
                        }});
  for (const auto& row : rows) {
    const std::filesystem::path picture = folder.Picture("lvup.bmp");
    if (row.picture_missing) std::filesystem::rename(picture, folder.Picture("lvup.bmp.away"));
    form->game().state.tmy.exp = 30;
    MoveTickClock(Refresh()->interval());
    Refresh()->CatchUp();
    ASSERT_EQ(ticks, 1) << row.what;
    EXPECT_EQ(form->game().state.tmy.exp, 0) << row.what;
    EXPECT_EQ(catcher->boxes.size(), row.picture_missing ? 1u : 0u) << row.what;
    MoveTickClock(row.next_tick_after_the_tick - std::chrono::milliseconds(1));
    Refresh()->CatchUp();
    EXPECT_EQ(ticks, 1) << row.what;
    MoveTickClock(std::chrono::milliseconds(1));
    Refresh()->CatchUp();
    EXPECT_EQ(ticks, 2) << row.what;
    ticks = 0;
    catcher->boxes.clear();
    if (row.picture_missing) std::filesystem::rename(folder.Picture("lvup.bmp.away"), picture);
  }
}

// A paint of the window while the score holds its paints in a batch shows
// the score of that moment: a message typed in a tick paints each step at
// once, and a box that opens in a tick blocks the window with the score
// behind it. The batch's end then asks for nothing more.
TEST_F(PacedPresentation, APaintWhileTheScoreHoldsShowsTheScoreOfThatMoment) {
  form->SetTimer(Timer::Timer3, false);
  auto* score = static_cast<GameLabel*>(Find<QLabel>("score_l"));
  const struct {
    const char* what;
    std::function<void()> paint;
  } rows[] = {
      {"a typed step", [&] { Find<QLabel>("moji_l")->repaint(); }},
      {"a box",
       [&] {
         QEvent blocked(QEvent::WindowBlocked);
         QCoreApplication::sendEvent(form.get(), &blocked);
         NextFrameDue();
         QCoreApplication::processEvents();
         QEvent unblocked(QEvent::WindowUnblocked);
         QCoreApplication::sendEvent(form.get(), &unblocked);
       }},
  };
  int value = 0;
  for (const auto& row : rows) {
    form->SetCaption(Control::score_l, "POINT:" + std::to_string(++value));
    NextFrameDue();
    QCoreApplication::processEvents();
    PaintCount paints(score);
    score->HoldPaints();
    form->SetCaption(Control::score_l, "POINT:" + std::to_string(++value));
    row.paint();
    EXPECT_EQ(paints.paints, 1) << row.what;
    score->ShowHeldChanges();
    NextFrameDue();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.paints, 1) << row.what;
  }
}

// A change that leaves a control looking as it did asks for no paint.
TEST_F(PacedPresentation, WhatDidNotChangeIsNotPaintedAgain) {
  form->SetTimer(Timer::Timer3, false);
  const std::string status = form->Caption(Control::state_l);
  // The refresh's batch of ticks, each setting the score.
  auto* score = static_cast<GameLabel*>(Find<QLabel>("score_l"));
  const auto batch = [&](std::initializer_list<const char*> captions) {
    score->HoldPaints();
    for (const char* caption : captions) form->SetCaption(Control::score_l, caption);
    score->ShowHeldChanges();
  };
  const struct {
    const char* what;
    const char* control;
    std::function<void()> before;
    std::function<void()> change;
    int paints;
  } rows[] = {
      {"a caption set to the text it shows", "state_l", [] {},
       [&] { form->SetCaption(Control::state_l, status); }, 0},
      {"a caption set to a new text", "state_l", [] {},
       [&] { form->SetCaption(Control::state_l, "HP:1/10"); }, 1},
      {"a gauge set to the value it shows", "hp_l", [&] { form->SetGauge(Control::hp_l, 100, 30); },
       [&] { form->SetGauge(Control::hp_l, 100, 30); }, 0},
      {"a gauge set to a value on the same pixel", "score_ll",
       [&] { form->SetGauge(Control::score_ll, 9999, 100); },
       [&] { form->SetGauge(Control::score_ll, 9999, 101); }, 0},
      {"a gauge whose bar moves", "hp_l", [] {}, [&] { form->SetGauge(Control::hp_l, 100, 80); },
       1},
      {"the picture area black again", "cg", [&] { form->BlackOutPicture(); },
       [&] { form->BlackOutPicture(); }, 0},
      {"the picture area black after a title frame", "cg", [&] { form->DrawTitle(0); },
       [&] { form->BlackOutPicture(); }, 1},
      {"a batch of the score that brings its digits back", "score_l",
       [&] { form->SetCaption(Control::score_l, "POINT:1234"); },
       [&] {
         batch({"POINT:1235", "POINT:1234"});
       },
       0},
      {"a batch of the score that ends on new digits", "score_l", [] {},
       [&] {
         batch({"POINT:1236", "POINT:1237"});
       },
       1},
  };
  for (const auto& row : rows) {
    row.before();
    NextFrameDue();
    QCoreApplication::processEvents();
    PaintCount paints(Find(row.control));
    row.change();
    NextFrameDue();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.paints, row.paints) << row.what;
  }
}

TEST(TitleFrames, PlacementsReachPastTheAreaByTheirDesignMargins) {
  EXPECT_EQ(TitlePlacement(0), QRect(0, 0, 273, 200));
  EXPECT_EQ(TitlePlacement(1), QRect(-5, 0, 283, 200));
  EXPECT_EQ(TitlePlacement(2), QRect(0, -5, 273, 215));
  EXPECT_EQ(TitlePlacement(3), QRect(-7, -7, 285, 212));
  EXPECT_EQ(TitlePlacement(4), TitlePlacement(0));
  EXPECT_EQ(TitlePlacement(-1), TitlePlacement(0));
}

TEST(TitleFrames, ASmallTitlePictureIsPaddedWithBlack) {
  QImage small(100, 100, QImage::Format_RGB32);
  small.fill(Qt::green);
  const QImage region = TitleRegion(small);
  EXPECT_EQ(region.size(), QSize(318, 253));
  EXPECT_EQ(region.pixelColor(50, 50), Qt::green);
  EXPECT_EQ(region.pixelColor(300, 200), Qt::black);
  EXPECT_TRUE(TitleRegion(QImage()).isNull());
}

// A small valid wave: 16-bit stereo at 44100 Hz, a tenth of a second of
// silence.
void WriteWave(const fs::path& file) {
  WriteBytes(file, WaveBytes(WaveFormat{}, std::string(4410 * 4, '\0')));
}

TEST_F(Presentation, PlayWaveKeepsTheLastSoundLoadedAndNeverFails) {
  WriteWave(folder.Data("beep.wav"));
  const SoundMixer::WaveHandle before = form->cur_wave();
  form->PlayWave("beep.wav");
  const SoundMixer::WaveHandle played = form->cur_wave();
  EXPECT_NE(played, 0u);
  EXPECT_NE(played, before);
  form->PlayWave("missing.wav");
  EXPECT_EQ(form->cur_wave(), played);
  // A box would have opened and been answered inside the call.
  EXPECT_TRUE(catcher->boxes.empty());
}

TEST_F(Presentation, TheListReportsEveryPressAndReleaseAfterTakingTheSelection) {
  form->SetVisible(Control::listbox, true);
  form->ListClear();
  for (const char* line : {"a", "b", "c"}) form->ListAppend(line);
  auto* list = Find<ListBox>("list");
  std::vector<int32_t> seen;
  QObject::connect(list, &ListBox::MouseButtonHandled,
                   [&] { seen.push_back(form->ListSelection()); });
  const QPoint second = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(form->ListLine(1), "b");
  EXPECT_EQ(form->ListLine(3), "");
  EXPECT_EQ(form->ListCount(), 3);
  form->SetListSelection(-1);
  EXPECT_EQ(form->ListSelection(), -1);
  form->SetListSelection(2);
  EXPECT_EQ(form->ListSelection(), 2);
  EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 13);
}

// The lines of the shop and item lists show whole at every zoom, the first
// below the list's top edge as the others: a line's ink is as tall as the same
// text drawn with room above and below.
TEST_F(Presentation, TheListsFirstLineShowsWholeAtEveryZoom) {
  const QRgb paper = qRgb(0, 0, 160);
  const QRgb pen = qRgb(255, 128, 192);
  const std::string text = Sjis("鬱Ｗ鬱");
  for (const int zoom : {1, 2, 3, 4}) {
    form->ChooseZoom(zoom);
    ASSERT_EQ(zoom, form->screen_mode().ShownScale());
    form->SetVisible(Control::listbox, true);
    form->ListClear();
    form->ListAppend(text);
    form->ListAppend(text);
    auto* list = Find<ListBox>("list");
    // The view lays its lines out when its event loop gets to it.
    list->doItemsLayout();
    const QImage viewport = list->viewport()->grab().toImage();

    const QFont font = list->font();
    const QFontMetrics metrics(font);
    QImage room(metrics.horizontalAdvance(ToQt(text)) + 20, 3 * metrics.height(),
                QImage::Format_RGB32);
    room.fill(paper);
    QPainter painter(&room);
    painter.setFont(font);
    painter.setPen(QColor(pen));
    painter.drawText(QPoint(10, metrics.height() + metrics.ascent()), ToQt(text));
    painter.end();
    const QSize whole = VisibleInk(room, paper, pen).size();
    for (const int row : {0, 1}) {
      const QRect line = list->visualItemRect(list->item(row));
      EXPECT_EQ(whole.height(), VisibleInk(viewport.copy(line), paper, pen).height())
          << "zoom " << zoom << ", line " << row << ", " << line.height() << " px high";
    }
  }
}

}  // namespace
}  // namespace pelun3::testing
