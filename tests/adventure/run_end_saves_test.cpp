// The end of a run writes the achievements as the close would, so a display
// that is lost before anybody closes the window loses at most the run in
// progress.
#include <filesystem>

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "adventure/refresh_status.h"
#include "state/record_files.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

using testing::TempFolder;

class RunEndSavesTest : public ::testing::Test {
 protected:
  RunEndSavesTest() {
    testing::StartRunInProgress(game, screen);
    game.load.achievements_reached = true;
    tmy.achievements.angel_count = 100;
    tmy.achievements.fuwa_count = 7;
  }

  // A death without revival (Random(6) gives 5) and the score's draw.
  void DieForGood() {
    tmy.hp = 0;
    random.Expect(6, 5);
    random.Expect(10, 0);
  }

  std::filesystem::path ExDat() const { return folder.Data("ex.dat"); }

  testing::TempGameFolder folder;
  testing::FakeScreen screen;
  testing::ScriptedRandom random;
  Game game{screen, random, GamePaths(folder.Root())};
  Tmy& tmy = game.state.tmy;
};

TEST_F(RunEndSavesTest, TheRefreshThatEndsTheRunWritesTheAchievementsWithItsCapsAndFlags) {
  DieForGood();
  tmy.gold = 10000;  // gold_king, raised by this very refresh
  RefreshStatus(game);
  Achievements expected = tmy.achievements;
  EXPECT_EQ(99, expected.angel_count);
  EXPECT_EQ(1, expected.gold_king);
  EXPECT_EQ(AchievementsFileBytes(expected), TempFolder::Read(ExDat()));
}

// The adventure turn's closing refresh may find the hero dead again; the
// same achievements are not written twice, changed ones are.
TEST_F(RunEndSavesTest, ALaterEndWritesOnlyWhatChanged) {
  DieForGood();
  RefreshStatus(game);
  TempFolder::Write(ExDat(), "mark");
  DieForGood();
  RefreshStatus(game);
  EXPECT_EQ("mark", TempFolder::Read(ExDat())) << "nothing changed since the last end";
  tmy.achievements.enen_count = 3;
  DieForGood();
  RefreshStatus(game);
  EXPECT_EQ(AchievementsFileBytes(tmy.achievements), TempFolder::Read(ExDat()));
}

TEST_F(RunEndSavesTest, ARefreshThatDoesNotEndTheRunWritesNothing) {
  random.Expect(10, 0);
  RefreshStatus(game);
  tmy.hp = 0;
  tmy.days_left = 100;
  random.Expect(6, 0);  // revived
  RefreshStatus(game);
  EXPECT_FALSE(std::filesystem::exists(ExDat()));
}

TEST_F(RunEndSavesTest, TheRunEndsUnderTheClosesRule) {
  // Start-up never reached ex.dat: the player's file is not wiped.
  game.load.achievements_reached = false;
  TempFolder::Write(ExDat(), "5\r\n");
  DieForGood();
  RefreshStatus(game);
  EXPECT_EQ("5\r\n", TempFolder::Read(ExDat()));
}

TEST_F(RunEndSavesTest, AFailedWriteAtTheRunsEndLeavesTheCloseToTellOfIt) {
  std::filesystem::create_directory(ExDat());
  DieForGood();
  EXPECT_NO_THROW(RefreshStatus(game));
  EXPECT_FALSE(screen.TimerOn(Timer::Timer2)) << "the run has ended all the same";
}

}  // namespace
}  // namespace pelun3
