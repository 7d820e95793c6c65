// The player's own choices on the window: a zoom that lays every control out
// at N times its place with pictures in N x N blocks, the full screen with the
// game centred on black, the keys that switch them, and the settings file
// that brings them back at the next start. None of them changes the game.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "app/play_settings.h"
#include "support/temp_game_folder.h"
#include "window/form_zoom.h"
#include "window/game_label.h"
#include "window/gauge.h"
#include "window/list_box.h"
#include "window/picture_area.h"
#include "window/screen_mode.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

// What a player can see of the game: every control's text, state and the
// list, compared before and after a change of zoom or screen.
struct Seen {
  std::vector<std::string> controls;
  QImage picture;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  for (const std::string& control : seen.controls) *out << control << "\n";
  *out << "picture " << seen.picture.width() << "x" << seen.picture.height();
}

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* panel = qobject_cast<const QGroupBox*>(widget)) return panel->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines.join('|') + QString::number(list->currentRow());
  }
  return {};
}

Seen SeenOf(const TForm1& form) {
  Seen seen;
  for (const QWidget* widget : form.Controls().All()) {
    seen.controls.push_back((widget->objectName() + ' ' + TextOf(widget) +
                             (widget->isHidden() ? " hidden" : "") +
                             (widget->isEnabled() ? "" : " disabled"))
                                .toStdString());
  }
  seen.picture = form.Controls().cg->Picture();
  return seen;
}

class PlayChoices : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Root().string()));
  }
  void TearDown() override {
    WindowTest::TearDown();
    qunsetenv("XDG_CONFIG_HOME");
    // The mixer is the whole test program's.
    TestMixer().SetMuted(false);
    TestMixer().SetVolume(100);
  }

  // The window as the game starts it: the settings file's choices, with
  // those of `over` (the command line's) over them, and every change kept.
  void Start(std::optional<int> zoom_over = std::nullopt, bool no_flash = false) {
    WindowOptions options;
    options.title_flashing = !no_flash;
    options.choices = SettingsFile().Read();
    if (zoom_over) options.choices.zoom = *zoom_over;
    options.remember = [](Choice choice, int value) { SettingsFile().Remember(choice, value); };
    ApplySoundChoices(TestMixer(), options.choices);
    form = std::make_unique<TForm1>(GamePaths(folder.Path()), TestMixer(), options, &random);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), ScaledWait(5000)));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Every control of the design, the name entry's too, whether or not
    // its first frame has been sent yet.
    form->FinishDesign();
  }
  // The timers stopped, so that the score's count and the title's flicker
  // hold still while the test looks.
  void HoldStill() {
    for (const Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
      form->SetTimer(timer, false);
  }
  // A picture that stays: the title's timers are stopped and a scene shown.
  void ShowStillPicture() {
    HoldStill();
    form->SetPictureStretch(false);
    form->LoadPicture("teki.bmp");
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }

  TempFolder config;
};

std::vector<std::pair<QRect, int>> PlacesAndFonts(const TForm1& form) {
  std::vector<std::pair<QRect, int>> places;
  for (const QWidget* widget : form.Controls().All()) {
    places.emplace_back(widget->geometry(), widget->font().pixelSize());
  }
  return places;
}

// At zoom 2 the window is twice the design's size, every control stands at
// twice its place with its face at twice the pixel size, and each pixel of a
// picture is a 2 x 2 block of the screen.
TEST_F(PlayChoices, ScaleTwoDoublesEveryPlaceAndDrawsPicturePixelsAsBlocks) {
  Start(1);
  const auto design = PlacesAndFonts(*form);
  ShowStillPicture();
  const QImage picture = form->Controls().cg->Picture();
  form.reset();

  Start(2);
  EXPECT_EQ(form->size(), QSize(908, 696));
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window keeps a fixed size";
  const auto zoomed = PlacesAndFonts(*form);
  ASSERT_EQ(zoomed.size(), design.size());
  for (size_t i = 0; i < design.size(); ++i) {
    const QString name = form->Controls().All()[i]->objectName();
    EXPECT_EQ(zoomed[i].first, QRect(design[i].first.topLeft() * 2, design[i].first.size() * 2))
        << name.toStdString();
    EXPECT_EQ(zoomed[i].second, design[i].second * 2) << name.toStdString();
  }
  EXPECT_EQ(form->Controls().bouken_b->iconSize(), QSize(48, 48));

  ShowStillPicture();
  const QImage shown = form->Controls().cg->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(546, 400));
  const QSize covered = picture.size().boundedTo(QSize(273, 200));
  int differing = 0;
  for (int y = 0; y < covered.height() * 2; ++y) {
    for (int x = 0; x < covered.width() * 2; ++x) {
      if (shown.pixel(x, y) != picture.pixel(x / 2, y / 2)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

// The gauges fill in whole design pixels at a zoom: the same share as at 1x,
// twice as wide.
TEST_F(PlayChoices, AGaugeAtZoomTwoFillsTwiceItsDesignPixels) {
  Start(2);
  Gauge* hp = form->Controls().hp_l;
  form->SetGauge(Control::hp_l, 7, 3);
  EXPECT_EQ(hp->FilledWidth(), 3 * 85 / 7);
  form->SetGaugeColours(Control::hp_l, {255, 0, 0}, {0, 0, 0});
  const QImage shown = hp->grab().toImage();
  const int filled = 2 * (3 * 85 / 7);
  EXPECT_EQ(shown.pixelColor(filled - 1, 10), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(filled, 10), QColor(0, 0, 0));
}

// A click lands where the button looks: ＲｅＳＴＡＲＴ at twice its place
// starts the game.
TEST_F(PlayChoices, AClickAtZoomThreeLandsOnTheButtonUnderIt) {
  Start(3);
  QPushButton* re = form->Controls().re;
  ASSERT_EQ(re->geometry(), QRect(276 * 3, 308 * 3, 177 * 3, 25 * 3));
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    QPoint((276 + 88) * 3, (308 + 12) * 3));
  EXPECT_TRUE(form->Visible(Control::bouken_b)) << "the first game started";
}

// Ctrl+2 zooms the running game without touching it and is remembered: the
// next start opens at 908 x 696. Ctrl+1 gives the design back, place for place.
TEST_F(PlayChoices, CtrlTwoZoomsTheRunningGameAndTheNextStartOpensZoomed) {
  Start();
  const auto design = PlacesAndFonts(*form);
  form->Controls().re->click();
  form->Controls().bouken_b->click();
  HoldStill();
  const Seen before = SeenOf(*form);
  Press(Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(form->size(), QSize(908, 696));
  EXPECT_EQ(SeenOf(*form), before);
  form->ListAppend("line");
  EXPECT_EQ(form->Controls().list->visualItemRect(form->Controls().list->item(0)).height(), 26);
  form.reset();

  Start();
  EXPECT_EQ(form->size(), QSize(908, 696));
  Press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(form->size(), QSize(454, 348));
  EXPECT_EQ(PlacesAndFonts(*form), design);
  EXPECT_EQ(SettingsFile().Read().zoom, 1);
}

// A box of the zoomed window speaks at its zoom.
TEST_F(PlayChoices, ABoxOfTheZoomedWindowSpeaksAtItsZoom) {
  Start(3);
  int pixels = 0;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    pixels = box->font().pixelSize();
    box->button(QMessageBox::Ok)->click();
  });
  look.start(5);
  catcher.reset();
  form->ShowMessage("OK");
  EXPECT_EQ(pixels, 14 * 3);
}

// The command line's zoom wins for its start and is not written.
TEST_F(PlayChoices, TheCommandLinesZoomWinsForItsStartOnly) {
  SettingsFile().Remember(Choice::kZoom, 3);
  Start(2);
  EXPECT_EQ(form->size(), QSize(908, 696));
  form.reset();
  EXPECT_EQ(SettingsFile().Read().zoom, 3);
}

// F11 fills the screen: the game at the largest whole zoom the screen holds,
// centred, black all round; F11 again gives the window back with the game as
// it was.
TEST_F(PlayChoices, FElevenFillsTheScreenOnBlackAndGivesTheWindowBack) {
  Start(1);
  form->Controls().re->click();
  HoldStill();
  const Seen before = SeenOf(*form);
  Press(Qt::Key_F11);
  const QSize screen = form->screen()->geometry().size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == screen; }, ScaledWait(5000)));
  const int scale = std::min(screen.width() / 454, screen.height() / 348);
  ASSERT_GE(scale, 2) << "the test screen holds the game at a zoom";
  EXPECT_EQ(form->screen_mode().ShownScale(), scale);
  const QRect game((screen.width() - 454 * scale) / 2, (screen.height() - 348 * scale) / 2,
                   454 * scale, 348 * scale);
  EXPECT_EQ(form->screen_mode().GameRect(), game);
  EXPECT_EQ(form->Controls().bouken_b->geometry(),
            QRect(game.topLeft() + QPoint(276, 204) * scale, QSize(177, 33) * scale));

  const QImage shown = form->grab().toImage();
  for (const QPoint outside : {QPoint(0, 0), QPoint(screen.width() - 1, screen.height() - 1),
                               game.topLeft() - QPoint(1, 1), game.bottomRight() + QPoint(1, 1)}) {
    EXPECT_EQ(shown.pixelColor(outside), QColor(Qt::black)) << outside.x() << "," << outside.y();
  }
  // The reset button the design keeps below its edge stays out of sight.
  const QRect reset = form->Controls().BitBtn1->geometry();
  EXPECT_FALSE(game.intersects(reset));
  EXPECT_EQ(shown.pixelColor(reset.center().x(), std::min(reset.center().y(), screen.height() - 1)),
            QColor(Qt::black));
  EXPECT_EQ(SeenOf(*form), before);

  Press(Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(454, 348); }, ScaledWait(5000)));
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_EQ(form->Controls().bouken_b->geometry(), QRect(276, 204, 177, 33));
  EXPECT_EQ(SeenOf(*form), before);
  EXPECT_FALSE(SettingsFile().Read().fullscreen);
}

// The window's zoom steps are those that fit the screen's available area:
// on 1440 x 1080 zoom 4 (1816 x 1392) would stand off the screen, so Ctrl+4
// does nothing, and a zoom of 4 kept from a larger screen shows at 3.
TEST_F(PlayChoices, OnlyTheZoomStepsThatFitTheScreenAreOffered) {
  Start(1);
  ASSERT_EQ(form->screen()->availableGeometry().size(), QSize(1440, 1080));
  Press(Qt::Key_4, Qt::ControlModifier);
  EXPECT_EQ(form->size(), QSize(454, 348));
  EXPECT_EQ(SettingsFile().Read().zoom, 1) << "a step not offered is not remembered";
  Press(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(form->size(), QSize(1362, 1044));
  form.reset();

  SettingsFile().Remember(Choice::kZoom, 4);
  Start();
  EXPECT_EQ(form->size(), QSize(1362, 1044));
  EXPECT_EQ(form->screen_mode().ShownScale(), 3);
  EXPECT_EQ(SettingsFile().Read().zoom, 4) << "the choice stays for a larger screen";
}

// The window's frame counts: a title bar of 30 px takes zoom 2 off a screen
// of 1366 x 720 whose panel leaves 696 px.
TEST(ScreenFit, TheZoomsThatFitTheFramedWindowAndThePlaceThatKeepsItOnTheScreen) {
  const struct {
    const char* name;
    int wanted;
    QSize available;
    QSize frame;
    int zoom;
  } zooms[] = {
      {"a 1024 x 768 screen", 4, {1024, 768}, {0, 0}, 2},
      {"its title bar and borders", 2, {1024, 768}, {2, 30}, 2},
      {"a panel and a title bar", 2, {1366, 720}, {0, 30}, 1},
      {"a full HD screen", 4, {1920, 1080}, {0, 0}, 3},
      {"a screen smaller than the game", 3, {320, 240}, {0, 0}, 1},
      {"no more than asked for", 2, {3840, 2160}, {0, 0}, 2},
  };
  for (const auto& row : zooms) {
    EXPECT_EQ(row.zoom, ZoomThatFits(row.wanted, row.available, row.frame)) << row.name;
  }
  const QRect screen(0, 0, 1024, 768);
  EXPECT_EQ(QPoint(100, 20), PlaceOnScreen({100, 20, 910, 726}, screen)) << "fits where it is";
  EXPECT_EQ(QPoint(114, 42), PlaceOnScreen({600, 400, 910, 726}, screen)) << "moved back";
  EXPECT_EQ(QPoint(0, 0), PlaceOnScreen({-50, -20, 454, 348}, screen)) << "off the top left";
  EXPECT_EQ(QPoint(0, 0), PlaceOnScreen({300, 200, 1362, 1044}, screen)) << "larger than it";
  EXPECT_EQ(QRect(0, 0, 454, 348), FullScreenGame({320, 240})) << "cropped at zoom 1";
  EXPECT_EQ(QRect(58, 36, 908, 696), FullScreenGame({1024, 768})) << "centred at zoom 2";
}

// A window that grows from its top left corner past the screen's edge is
// moved back onto the screen, whole.
TEST_F(PlayChoices, AGrownWindowIsMovedBackOntoTheScreen) {
  Start(1);
  form->move(1000, 700);
  Press(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(form->size(), QSize(1362, 1044));
  EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()))
      << form->frameGeometry().x() << "," << form->frameGeometry().y();
}

// A full screen smaller than the game shows it at zoom 1 from its top left,
// cropped, never a black screen.
TEST_F(PlayChoices, AFullScreenSmallerThanTheGameShowsItCroppedAtZoomOne) {
  Start(1);
  ShowStillPicture();
  Press(Qt::Key_F11);
  const QSize screen = form->screen()->geometry().size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == screen; }, ScaledWait(5000)));
  form->resize(320, 240);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(320, 240); }, ScaledWait(5000)));
  EXPECT_EQ(form->screen_mode().ShownScale(), 1);
  EXPECT_EQ(form->screen_mode().GameRect(), QRect(0, 0, 454, 348));
  const QImage shown = form->grab().toImage();
  const QImage picture = form->Controls().cg->Picture();
  EXPECT_EQ(shown.pixelColor(40, 40), picture.pixelColor(40, 40));
  EXPECT_NE(shown.pixelColor(40, 40), QColor(Qt::black));
}

// Alt+Enter switches as F11 does, and the full screen is remembered.
TEST_F(PlayChoices, AltEnterGoesToTheFullScreenAndTheNextStartOpensThere) {
  Start();
  Press(Qt::Key_Return, Qt::AltModifier);
  EXPECT_TRUE(form->screen_mode().FullScreen());
  EXPECT_TRUE(form->Visible(Control::re)) << "Enter did not press the focused button";
  form.reset();
  Start();
  EXPECT_TRUE(form->isFullScreen());
}

// M mutes and unmutes, - and + step the volume; in the name box the same
// keys are letters of the name.
TEST_F(PlayChoices, TheSoundKeysAreRememberedAndTheNameBoxTypesThem) {
  Start();
  Press(Qt::Key_M);
  EXPECT_TRUE(form->Choices().muted);
  EXPECT_TRUE(TestMixer().Muted());
  // Muted, a sound is not even loaded.
  const SoundMixer::WaveHandle held = form->cur_wave();
  form->PlayWave("1.wav");
  EXPECT_EQ(form->cur_wave(), held);
  Press(Qt::Key_Minus);
  Press(Qt::Key_Minus);
  EXPECT_EQ(form->Choices().volume, 80);
  Press(Qt::Key_Plus);
  EXPECT_EQ(TestMixer().Volume(), 90);
  EXPECT_EQ(SettingsFile().Read(), (PlaySettings{1, false, true, 90}));
  Press(Qt::Key_M);
  EXPECT_FALSE(TestMixer().Muted());
  EXPECT_FALSE(SettingsFile().Read().muted);
  form.reset();

  // The next start is as quiet as the last was left.
  Start();
  EXPECT_EQ(TestMixer().Volume(), 90);

  Press(Qt::Key_M);
  ASSERT_TRUE(TestMixer().Muted());
  QLineEdit* name = form->Controls().entry_l;
  name->setFocus();
  QTest::keyClicks(name, "m-");
  EXPECT_TRUE(name->text().endsWith(QLatin1String("m-"))) << name->text().toStdString();
  EXPECT_TRUE(form->Choices().muted);
  EXPECT_EQ(form->Choices().volume, 90);
}

// F on the title turns its black frames off and on, and the next start
// remembers; --no-flash keeps them off whatever is pressed. After the first
// game the key does nothing.
TEST_F(PlayChoices, FOnTheTitleTurnsTheFlashingOffAndTheNextStartRemembers) {
  Start();
  ASSERT_TRUE(form->TimerOn(Timer::Timer3));
  Press(Qt::Key_F);
  EXPECT_FALSE(SettingsFile().Read().flashing);
  form->BlackOutPicture();
  EXPECT_FALSE(form->Controls().cg->ShowsBlack()) << "no black frame once turned off";
  form.reset();

  Start();
  form->BlackOutPicture();
  EXPECT_FALSE(form->Controls().cg->ShowsBlack()) << "the choice is kept";
  Press(Qt::Key_F);
  EXPECT_TRUE(SettingsFile().Read().flashing);
  form->BlackOutPicture();
  EXPECT_TRUE(form->Controls().cg->ShowsBlack());
  form.reset();

  Start(std::nullopt, true);
  Press(Qt::Key_F);
  EXPECT_TRUE(SettingsFile().Read().flashing) << "--no-flash wins: the key changes nothing";
  form->BlackOutPicture();
  EXPECT_FALSE(form->Controls().cg->ShowsBlack());
  form.reset();

  Start();
  form->Controls().re->click();
  Press(Qt::Key_F);
  EXPECT_TRUE(SettingsFile().Read().flashing) << "only the title screen takes the key";
}

// A key that moves or presses the focus shows the frame around the focused
// control, yellow between black lines at the zoom; a mouse press hides it.
TEST_F(PlayChoices, TheKeyboardsFocusIsFramedUntilTheMouseIsPressed) {
  Start(2);
  QWidget* frame = Find("focus_frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisible()) << "a mouse player sees no frame";
  Press(Qt::Key_Tab);
  ASSERT_TRUE(frame->isVisible());
  const QRect focused = QApplication::focusWidget()->geometry();
  EXPECT_EQ(frame->geometry(), focused.adjusted(-8, -8, 8, 8)) << "four design pixels at zoom 2";
  const QImage ring = frame->grab().toImage();
  EXPECT_EQ(ring.pixelColor(0, ring.height() / 2), QColor(Qt::black));
  EXPECT_EQ(ring.pixelColor(3, ring.height() / 2), QColor(255, 255, 0));
  EXPECT_EQ(ring.pixelColor(6, ring.height() / 2), QColor(Qt::black));
  QTest::mouseClick(form->Controls().cg, Qt::LeftButton);
  EXPECT_FALSE(frame->isVisible());
}

// The file lies where the XDG rules put it, holds what was chosen, and a
// damaged or unreadable file gives the defaults and one line on stderr.
TEST(PlaySettingsFile, IsKeptWhereTheAccountKeepsItsSettingsAndPassesOverDamage) {
  TempFolder config;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Root().string()));
  const SettingsFile file;
  EXPECT_EQ(file.Path().toStdString(), (config.Root() / "pelun3" / "pelun3.conf").string());
  EXPECT_EQ(file.Read(), PlaySettings{});
  file.Remember(Choice::kZoom, 4);
  file.Remember(Choice::kFullscreen, 1);
  file.Remember(Choice::kMuted, 1);
  file.Remember(Choice::kVolume, 35);
  EXPECT_EQ(SettingsFile().Read(), (PlaySettings{4, true, true, 35}));
  const std::string written = TempFolder::Read(config.Root() / "pelun3" / "pelun3.conf");
  EXPECT_NE(written.find("[window]"), std::string::npos) << written;
  EXPECT_NE(written.find("zoom=4"), std::string::npos) << written;
  EXPECT_NE(written.find("volume=35"), std::string::npos) << written;
  qunsetenv("XDG_CONFIG_HOME");

  const struct {
    const char* what;
    std::string content;
  } damaged[] = {
      {"a zoom out of range", "[window]\nzoom=9\n"},
      {"a volume that is no number", "[sound]\nvolume=loud\n"},
      {"a flag that is no flag", "[window]\nfullscreen=maybe\n"},
      {"a zoom of 0 beside good values", "[sound]\nvolume=50\n[window]\nzoom=0\n"},
  };
  for (const auto& [what, content] : damaged) {
    TempFolder::Write(config.Root() / "damaged.conf", content);
    std::FILE* complaints = std::tmpfile();
    EXPECT_EQ(SettingsFile(QString::fromStdString((config.Root() / "damaged.conf").string()))
                  .Read(complaints),
              PlaySettings{})
        << what;
    std::rewind(complaints);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, complaints), nullptr) << what;
    EXPECT_NE(std::string(line).find("ignored"), std::string::npos) << line;
    EXPECT_EQ(std::fgetc(complaints), EOF) << what << ": one line";
    std::fclose(complaints);
  }
  // A folder where the file should be cannot be read (nor written).
  std::filesystem::create_directories(config.Root() / "folder.conf");
  std::FILE* complaints = std::tmpfile();
  const SettingsFile folder(QString::fromStdString((config.Root() / "folder.conf").string()));
  EXPECT_EQ(folder.Read(complaints), PlaySettings{});
  folder.Remember(Choice::kZoom, 2, complaints);
  EXPECT_GT(std::ftell(complaints), 0);
  std::fclose(complaints);
}

}  // namespace
}  // namespace pelun3::testing
