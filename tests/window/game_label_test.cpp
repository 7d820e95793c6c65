// The window's labels with the IPA faces: every glyph stands whole inside its
// label, and a caption that runs past a label's bottom is cut at a whole line.
#include "window/game_label.h"

#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "label_ink.h"
#include "state/sjis.h"
#include "window/qt_text.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

class Labels : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    ASSERT_TRUE(form);
    form->SetTimer(Timer::Timer3, false);
  }
};

// The colour most of a label's pixels have.
QRgb Background(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// A label with room below its lines must leave its last row clear: a glyph
// that reaches it goes on past the edge. A label no taller than its lines
// must show as much ink as its text drawn with room all round.
std::string CutGlyphs(QLabel& label) {
  const QImage shown = label.grab().toImage();
  const QRgb paper = Background(shown);
  const QRgb pen = label.palette().color(QPalette::WindowText).rgb();
  const QRect ink = VisibleInk(shown, paper, pen);
  const int lines_height = label.heightForWidth(label.width());
  if (label.wordWrap() || label.height() >= lines_height + 2) {
    return ink.bottom() < label.height() - 1 ? "" : "ink on the last row";
  }
  const QSize whole = VisibleInk(DrawnWithRoom(label, paper), paper, pen).size();
  if (ink.height() < whole.height()) return "cut at the top or bottom";
  if (ink.width() < whole.width()) return "cut at a side";
  return {};
}

// The score strip is drawn from the layouts it keeps of its last captions: a
// caption shown again looks as it did, whether its layout was kept or had to
// be made again, and a new font (a zoom's) lays every caption out afresh.
TEST_F(Labels, ACaptionShownAgainLooksAsItDidAndANewFontLaysItOutAfresh) {
  auto* score = Find<QLabel>("score_l");
  const auto shown = [&](const char* caption) {
    form->SetCaption(Control::score_l, Sjis(caption));
    return score->grab().toImage();
  };
  const QImage first = shown("POINT:1点");
  EXPECT_NE(shown("POINT:2点"), first);
  EXPECT_EQ(shown("POINT:1点"), first) << "from its kept layout";
  for (int score_value = 10; score_value < 40; ++score_value) {
    shown(("POINT:" + std::to_string(score_value) + "点").c_str());
  }
  EXPECT_EQ(shown("POINT:1点"), first) << "laid out again after thirty others";

  const QFont design = score->font();
  QFont smaller = design;
  smaller.setPixelSize(design.pixelSize() - 4);
  score->setFont(smaller);
  GameLabel fresh(nullptr, score->wordWrap());
  fresh.setGeometry(score->geometry());
  fresh.setPalette(score->palette());
  fresh.setAutoFillBackground(score->autoFillBackground());
  fresh.setFont(smaller);
  fresh.setText(score->text());
  EXPECT_NE(fresh.grab().toImage(), first);
  EXPECT_EQ(score->grab().toImage(), fresh.grab().toImage()) << "laid out afresh in the new font";
  score->setFont(design);
  EXPECT_EQ(score->grab().toImage(), first);
}

// An opaque strip paints a caption it shows again by copying the pixels it
// drew: the copy looks as the text drawn anew does, in either format a
// backing store takes, at the design's size as at a zoom's, for captions
// whose ink moves the line up or reaches the strip's edges.
TEST_F(Labels, ACaptionPaintedAgainFromItsPixelsLooksAsItsTextDrawn) {
  int fresh = 0;
  for (const int zoom : {1, 2}) {
    form->ChooseZoom(zoom);
    QCoreApplication::sendPostedEvents();
    for (const char* name : {"score_l", "hi_l"}) {
      auto* label = Find<QLabel>(name);
      const Control control = name == std::string("score_l") ? Control::score_l : Control::hi_l;
      for (const QImage::Format format :
           {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (const std::string& text :
             {std::string("POINT:1234点"), std::string("It's too Far,Don't remenber yours...."),
              std::string("(HI:1億0000万0000点,▽ＷＷＷＷＷＷＷＷさん)"), std::string("Wjgpqy|_")}) {
          // Each paint below is the caption's first, second and third.
          const std::string caption = text + std::to_string(++fresh);
          form->SetCaption(control, Sjis(caption));
          const auto painted = [&] {
            QImage image(label->size(), format);
            image.fill(Qt::red);
            label->render(&image);
            return image;
          };
          const QImage drawn = painted();
          EXPECT_EQ(painted(), drawn)
              << name << " zoom " << zoom << " format " << format << ": " << caption;
          EXPECT_EQ(painted(), drawn)
              << name << " zoom " << zoom << " format " << format << ": " << caption;
        }
      }
    }
  }
}

// A label converts each of its last captions once: a caption given again
// by its bytes, soon after or after many others, shows the text of those
// bytes, a typing step that ends on a lead byte included.
TEST_F(Labels, ACaptionGivenAgainShowsTheTextOfItsBytes) {
  auto* score = Find<QLabel>("score_l");
  std::vector<std::string> captions;
  for (int value = 0; value < 24; ++value)
    captions.push_back(Sjis("POINT:" + std::to_string(value * 7) + "点"));
  captions.push_back(Sjis("POINT:点").substr(0, 7));
  captions.push_back(Sjis("POINT:点").substr(0, 6));
  // Cycles of a few captions, of as many as a label keeps, and of more.
  for (const size_t cycle : {2, 10, 16, 17, 26}) {
    for (size_t step = 0; step < 3 * cycle; ++step) {
      const std::string& caption = captions[captions.size() - 1 - step % cycle];
      form->SetCaption(Control::score_l, caption);
      ASSERT_EQ(score->text(), ToQt(caption)) << "a cycle of " << cycle << ", step " << step;
    }
  }
}

// Counts the layout requests that reach a widget.
class LayoutRequests : public QObject {
 public:
  explicit LayoutRequests(QWidget& watched) { watched.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) ++count;
    return false;
  }
};

// The window places its controls itself: a new caption repaints its label and
// asks the window for no new layout, at the design's size as at a zoom's.
TEST_F(Labels, ANewCaptionAsksTheWindowForNoLayout) {
  auto* score = Find<QLabel>("score_l");
  for (const int zoom : {1, 2}) {
    form->ChooseZoom(zoom);
    QCoreApplication::sendPostedEvents();
    LayoutRequests requests(*form);
    for (int value = 0; value < 3; ++value) {
      form->SetCaption(Control::score_l, "POINT:" + std::to_string(value));
      QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(requests.count, 0) << "zoom " << zoom;
    EXPECT_EQ(score->text(), QStringLiteral("POINT:2"));
    EXPECT_EQ(score->size(), QSize(273, 16) * zoom);
  }
}

// Notes the area of every paint of a widget.
class PaintedAreas : public QObject {
 public:
  explicit PaintedAreas(QWidget& watched) { watched.installEventFilter(this); }
  std::vector<QRect> areas;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

// The score strip repaints only where a new caption differs from the one it
// shows, and the window then shows what a paint of the whole strip would:
// digits that change, a caption that grows or shrinks, one whose ink moves
// the line up (the apostrophes and descenders of the opening caption).
TEST_F(Labels, ANewCaptionRepaintsWhereItDiffersAndTheWindowShowsItWhole) {
  auto* score = Find<QLabel>("score_l");
  PaintedAreas paints(*score);
  const auto show = [&](const std::string& caption) {
    const size_t before = paints.areas.size();
    form->SetCaption(Control::score_l, Sjis(caption));
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.areas.size() > before; })) << caption;
    return paints.areas.back();
  };
  const auto on_window = [&] {
    const QRect place = score->geometry();
    return form->screen()
        ->grabWindow(form->winId(), place.x(), place.y(), place.width(), place.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const std::vector<std::string> captions{"POINT:1234点",
                                          "POINT:1235点",
                                          "POINT:1239点",
                                          "POINT:99点",
                                          "POINT:1万0000点",
                                          "POINT:1万0007点",
                                          "It's too Far,Don't remenber yours....",
                                          "POINT:0点",
                                          "POINT:0",
                                          "POINT:11点",
                                          "POINT:10点"};
  for (const std::string& caption : captions) {
    show(caption);
    EXPECT_EQ(on_window(), score->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << caption;
  }
  // Several captions before one paint, as the refresh gives between frames.
  const std::vector<std::vector<std::string>> between_frames{
      {"POINT:1234点", "POINT:1235点", "POINT:1236点"},
      {"POINT:1237点", "POINT:1238点", "POINT:1万0000点"},
      {"POINT:1万0001点", "POINT:99点", "POINT:1万0002点"},
      {"POINT:1万0003点", "POINT:1万0003", "POINT:1万0004点"}};
  for (const std::vector<std::string>& run : between_frames) {
    for (size_t i = 0; i + 1 < run.size(); ++i) form->SetCaption(Control::score_l, Sjis(run[i]));
    show(run.back());
    EXPECT_EQ(on_window(), score->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << run.back();
  }
  show("POINT:1234点");
  const QRect digit = show("POINT:1235点");
  EXPECT_GT(digit.left(), 0);
  EXPECT_LT(digit.width(), score->width() / 4) << "the last digit and what follows it";
}

TEST_F(Labels, EveryLabelShowsWholeGlyphs) {
  // The corner labels open empty; give them what a run shows: the days of a
  // new hero, and the map caption of every map the game's table names.
  form->SetCaption(Control::time_l, Sjis("死ぬまで後:365日"));
  form->SetCaption(Control::stage_l, Sjis("MAP【はじまりのほこら】"));
  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    EXPECT_EQ(CutGlyphs(*label), "")
        << label->objectName().toStdString() << ": " << label->text().toStdString();
  }
  auto* stage = Find<QLabel>("stage_l");
  for (const std::string& map : form->game().tables.map_names) {
    if (map.empty()) continue;
    form->SetCaption(Control::stage_l, Sjis("MAP【") + map + Sjis("のほこら】"));
    EXPECT_EQ(CutGlyphs(*stage), "") << stage->text().toStdString();
  }
}

// Lines stand 16 pixels apart in moji_l; a line that would reach past its
// 101 pixels is left out whole, never drawn cut.
TEST_F(Labels, ACaptionPastTheBottomIsCutAtAWholeLine) {
  form->SetCaption(Control::moji_l, Sjis("一\r二\r三\r四\r五\r六\r七"));
  auto* message = Find<QLabel>("moji_l");
  const QImage shown = message->grab().toImage();
  const QRgb paper = Background(shown);
  const auto ink_rows = [&](int from, int to) {
    int rows = 0;
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != paper) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  };
  EXPECT_GT(ink_rows(80, 96), 0) << "the sixth line stands";
  EXPECT_EQ(ink_rows(96, 101), 0) << "the seventh line is left out";
}

}  // namespace
}  // namespace pelun3::testing
