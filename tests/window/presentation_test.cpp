// The presentation services on the real window: the typed message display,
// scene pictures, the title flicker's frames, the sounds and the list.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>

#include "state/game_error.h"
#include "state/sjis.h"
#include "window/list_box.h"
#include "window/picture_area.h"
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
  PaintLog(QLabel* label, QTimer* timer) : label_(label) {
    label->installEventFilter(this);
    connect(timer, &QTimer::timeout, this, [this] { ++ticks_; });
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
  PaintLog paints(Find<QLabel>("moji_l"), form->findChild<QTimer*>(QStringLiteral("Timer3")));
  int clicks = 0;
  auto* reset = Find<QPushButton>("BitBtn1");
  QObject::connect(reset, &QPushButton::clicked, [&] { ++clicks; });
  // A click made while the text is typed waits for the typing to end.
  QCoreApplication::postEvent(reset, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                     QPointF(5, 5), Qt::LeftButton,
                                                     Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(reset, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                     QPointF(5, 5), Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));

  form->ShowText("abcde");

  EXPECT_EQ(paints.texts, (std::vector<QString>{"", "ab", "abcd", "abcde"}));
  for (int ticks : paints.ticks) EXPECT_EQ(ticks, paints.ticks.front()) << "no tick meanwhile";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->game().state.type_pos, 0);
  EXPECT_EQ(form->Caption(Control::moji_l), "abcde");
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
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
  ASSERT_FALSE(Find<PictureArea>("bak")->Picture().isNull());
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

// A small valid wave: 16-bit stereo at 44100 Hz, a tenth of a second.
void WriteWave(const fs::path& file) {
  const uint32_t frames = 4410;
  const uint32_t data_bytes = frames * 4;
  std::string bytes;
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  bytes += "RIFF";
  u32(36 + data_bytes);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  bytes += "data";
  u32(data_bytes);
  bytes.append(data_bytes, '\0');
  WriteBytes(file, bytes);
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
  QTest::qWait(20);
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

}  // namespace
}  // namespace pelun3::testing
