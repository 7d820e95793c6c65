// A picture that cannot be loaded inside the refresh: the step it belongs to
// takes effect all the same, the refresh runs to its end, and the first such
// error leaves the refresh afterwards for the window's error box. The refresh
// repeats every 10 ms, so a step stopped by its picture would meet the same
// failure at every tick.
#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "adventure/refresh_status.h"
#include "adventure/score.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

using testing::AdventureTest;

class RefreshPictureFailureTest : public AdventureTest {
 protected:
  // Runs the refresh, which must throw the missing picture's error, and
  // returns the error's text.
  std::string RefreshExpectingError() {
    try {
      RefreshStatus(game);
    } catch (const GameError& error) {
      return error.Text();
    }
    ADD_FAILURE() << "the refresh did not report the missing picture";
    return {};
  }

  static std::string ErrorFor(const std::string& picture) {
    return CannotOpenFileError(picture).Text();
  }
};

TEST_F(RefreshPictureFailureTest, TheLevelUpTakesEffectOnce) {
  screen.missing_pictures = {"lvup.bmp"};
  tmy.exp = 30;
  random.Expect(5, 1);
  ExpectScoreDraw();
  EXPECT_EQ(RefreshExpectingError(), ErrorFor("lvup.bmp"));
  EXPECT_EQ(screen.ShownTexts().size(), 1u);
  EXPECT_EQ(tmy.lv, 2);
  EXPECT_EQ(tmy.exp, 0);
  EXPECT_EQ(tmy.stat_str, 1);
  EXPECT_EQ(tmy.hp, 11);
  EXPECT_EQ(screen.Caption(Control::score_l), ScoreLabel(game.state.score))
      << "the refresh went on to the score";

  ExpectScoreDraw();
  EXPECT_NO_THROW(RefreshStatus(game)) << "the level-up is not repeated";
  EXPECT_EQ(tmy.lv, 2);
}

TEST_F(RefreshPictureFailureTest, AnUnrevivedDeathStillEndsTheRunAndOpensTheEntry) {
  screen.missing_pictures = {"die.bmp"};
  tmy.hp = 0;
  tmy.gold = 100;
  tmy.hi_score = 1;
  random.Expect(6, 3);
  ExpectScoreDraw();
  EXPECT_EQ(RefreshExpectingError(), ErrorFor("die.bmp"));
  EXPECT_EQ(screen.ShownTexts(), std::vector<std::string>{Sjis("あなたは死んだ!!\rGAMEOVER")});
  EXPECT_EQ(screen.Logged("PlayWave"), std::vector<std::string>{"die.wav"});
  EXPECT_FALSE(screen.TimerOn(Timer::Timer2));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
  EXPECT_TRUE(screen.Visible(Control::entry_box));
  EXPECT_FALSE(screen.Enabled(Control::re));
}

TEST_F(RefreshPictureFailureTest, TheRevivalTakesEffectOnce) {
  screen.missing_pictures = {"angel.bmp"};
  tmy.hp = -1;
  random.Expect(6, 0);
  EXPECT_EQ(RefreshExpectingError(), ErrorFor("angel.bmp"));
  EXPECT_EQ(screen.ShownTexts().size(), 3u) << "both revival messages are typed";
  EXPECT_EQ(screen.message_colour, colour::kAqua);
  EXPECT_EQ(tmy.hp, 2);
  EXPECT_EQ(tmy.achievements.angel_count, 1);
  EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
}

TEST_F(RefreshPictureFailureTest, TheLastBattleTakesEffectAndTheRefreshFinishes) {
  screen.missing_pictures = {"boss2.bmp"};
  tmy.days_left = 0;
  tmy.stat_str = 10;
  tmy.stat_int = 21;
  tmy.achievements.angel_count = 100;
  ExpectScoreDraw();
  EXPECT_EQ(RefreshExpectingError(), ErrorFor("boss2.bmp"));
  EXPECT_EQ(tmy.lv, 6);
  EXPECT_EQ(tmy.hp, 0);
  EXPECT_EQ(screen.message_colour, colour::kRed);
  EXPECT_EQ(tmy.achievements.angel_count, 99) << "the counter caps after the battle ran";
  EXPECT_EQ(tmy.achievements.magic_master, 1) << "the title flags after the battle ran";
}

// An unrevived death with the days used up meets two pictures: both steps take
// effect, and the first failure is the one reported.
TEST_F(RefreshPictureFailureTest, TheFirstOfTwoFailuresIsReported) {
  screen.missing_pictures = {"die.bmp", "boss2.bmp"};
  tmy.hp = 0;
  tmy.days_left = -1;
  random.Expect(6, 1);
  ExpectScoreDraw();
  EXPECT_EQ(RefreshExpectingError(), ErrorFor("die.bmp"));
  EXPECT_FALSE(screen.TimerOn(Timer::Timer2));
  EXPECT_EQ(screen.ShownTexts().size(), 2u) << "the death and the battle messages";
  EXPECT_EQ(tmy.hp, 0);
}

}  // namespace
}  // namespace pelun3
