// The gauges as they are drawn: the bar covers as many pixels from the left
// as the value gives, in the bar colour of the design, and the rest shows the
// design's background colour, on the title screen and at a refresh of a run.
#include <QPushButton>

#include "adventure/refresh_status.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

using GaugePixels = WindowTest;

struct GaugeRow {
  const char* gauge;
  // Sets the hero's numbers before the refresh.
  void (*set)(Tmy&);
  int filled;  // pixels of bar from the left
  QColor bar;
  QColor background;
};

// The design's colours.
const QColor kHpBar(255, 0, 128);
const QColor kMpBar(128, 0, 255);
const QColor kPointsBack(128, 128, 255);
const QColor kScoreBar(0, 0, 255);
const QColor kScoreBack(0, 164, 242);
const QColor kHighScoreBar(255, 0, 0);
const QColor kHighScoreBack(255, 128, 128);

// Checks the middle line of the gauge's pixels: `filled` bar pixels, then
// background to the end.
void ExpectBar(QWidget* gauge, int filled, const QColor& bar, const QColor& background) {
  const QImage drawn = gauge->grab().toImage();
  const int y = drawn.height() / 2;
  int bar_pixels = 0;
  for (int x = 0; x < drawn.width(); ++x) {
    const QColor pixel = drawn.pixelColor(x, y);
    const QColor& expected = x < filled ? bar : background;
    if (pixel != expected) {
      ADD_FAILURE() << "pixel " << x << " of " << drawn.width() << " is "
                    << pixel.name().toStdString() << ", not " << expected.name().toStdString();
      return;
    }
    bar_pixels += pixel == bar;
  }
  EXPECT_EQ(bar_pixels, filled);
}

TEST_F(GaugePixels, TheTitleScreenShowsTheOpeningValuesInTheDesignsColours) {
  OpenWindow();
  // 30 of 100 on 85 pixels; 30 of 9999 on 273 is less than one pixel.
  ExpectBar(Find("hp_l"), 25, kHpBar, kPointsBack);
  ExpectBar(Find("mp_l"), 25, kMpBar, kPointsBack);
  ExpectBar(Find("score_ll"), 0, kScoreBar, kScoreBack);
}

TEST_F(GaugePixels, ARefreshDrawsEachBarToItsValue) {
  const GaugeRow rows[] = {
      {"hp_l", [](Tmy& t) { t.max_hp = 40, t.hp = 10; }, 21, kHpBar, kPointsBack},
      {"hp_l", [](Tmy& t) { t.max_hp = 40, t.hp = 40; }, 85, kHpBar, kPointsBack},
      {"hp_l", [](Tmy& t) { t.max_hp = 97, t.hp = 1; }, 0, kHpBar, kPointsBack},
      {"mp_l", [](Tmy& t) { t.max_mp = 10, t.mp = 3; }, 25, kMpBar, kPointsBack},
      {"mp_l", [](Tmy& t) { t.max_mp = 10, t.mp = 0; }, 0, kMpBar, kPointsBack},
  };
  OpenWindow();
  Find<QPushButton>("re")->click();
  // The refreshes are the test's own from here on.
  form->SetTimer(Timer::Timer2, false);
  for (const GaugeRow& row : rows) {
    SCOPED_TRACE(std::string(row.gauge) + " filled " + std::to_string(row.filled));
    row.set(form->game().state.tmy);
    RefreshStatus(form->game());
    ExpectBar(Find(row.gauge), row.filled, row.bar, row.background);
  }
}

// The score gauge: blue on sky blue over 0..9999, red on light red over
// 0..99999 above it, on 273 pixels. A fresh hero's levels above the first
// count 1000 each, and the refresh's draw adds 0 to 9.
TEST_F(GaugePixels, TheScoreGaugeChangesScaleAndColoursAbove9999) {
  OpenWindow();
  Find<QPushButton>("re")->click();
  form->SetTimer(Timer::Timer2, false);
  const struct {
    int32_t lv;
    int32_t draw;
    int32_t score;
    int filled;
    QColor bar;
    QColor background;
  } rows[] = {
      {1, 0, 0, 0, kScoreBar, kScoreBack},
      {5, 0, 4000, 109, kScoreBar, kScoreBack},
      {10, 9, 9009, 245, kScoreBar, kScoreBack},
      {11, 9, 10009, 27, kHighScoreBar, kHighScoreBack},
      {20, 0, 19000, 51, kHighScoreBar, kHighScoreBack},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("score " + std::to_string(row.score));
    form->game().state.tmy.lv = row.lv;
    random.Script(10, {row.draw});
    RefreshStatus(form->game());
    ASSERT_EQ(form->game().state.score, row.score);
    ExpectBar(Find("score_ll"), row.filled, row.bar, row.background);
  }
}

}  // namespace
}  // namespace pelun3::testing
