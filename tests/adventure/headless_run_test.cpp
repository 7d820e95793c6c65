// Whole runs played headless through the core with a real random source: from
// the new-game values, adventure presses and timer ticks until the run ends,
// checking after every refresh what the refresh promises to keep.
#include <numeric>

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

using testing::FakeScreen;

void ExpectRefreshInvariants(const Tmy& tmy) {
  EXPECT_LE(tmy.hp, tmy.max_hp);
  EXPECT_GE(tmy.mp, 0);
  EXPECT_LE(tmy.mp, tmy.max_mp);
  EXPECT_EQ(tmy.item_total, std::accumulate(tmy.item_count.begin(), tmy.item_count.end(), 0));
  EXPECT_GE(tmy.map_no, 0);
  EXPECT_LE(tmy.achievements.angel_count, 99);
}

class HeadlessRunTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(HeadlessRunTest, PlaysFromANewGameToTheEndOfTheRun) {
  FakeScreen screen;
  SystemRandom random(GetParam());
  Game game(screen, random);
  testing::StartRunInProgress(game, screen);
  for (int32_t line = 0; line < 40; ++line) {
    const std::string n = std::to_string(line);
    game.tables.item_names[static_cast<size_t>(line)] = "item" + n;
    game.tables.rare_names[static_cast<size_t>(line)] = "rare" + n;
    game.tables.nakama_names[static_cast<size_t>(line)] = "friend" + n;
    game.tables.map_names[static_cast<size_t>(line)] = "map" + n;
  }

  // 365 days at 2 to 4 a press, with the time castle's 10 days back now and
  // then, end well within this many presses.
  constexpr int kMostPresses = 2000;
  int presses = 0;
  for (; presses < kMostPresses && screen.TimerOn(Timer::Timer2); ++presses) {
    ASSERT_TRUE(screen.Enabled(Control::bouken_b));
    bouken_bClick(game);
    ExpectRefreshInvariants(game.state.tmy);
    if (screen.TimerOn(Timer::Timer2)) {
      Timer2Timer(game);
      ExpectRefreshInvariants(game.state.tmy);
    }
    if (::testing::Test::HasFailure()) break;
  }

  EXPECT_LT(presses, kMostPresses) << "the run did not end";
  EXPECT_FALSE(screen.TimerOn(Timer::Timer1));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
  EXPECT_GE(game.state.score, 0);
  EXPECT_LE(game.state.score, 999999);
  EXPECT_EQ(screen.Visible(Control::entry_box), game.state.score > game.state.tmy.hi_score);
  const std::vector<std::string> texts = screen.ShownTexts();
  ASSERT_FALSE(texts.empty());
  const bool ends_on_death = texts.back() == Sjis("あなたは死んだ!!\rGAMEOVER");
  const bool ends_on_battle =
      game.state.tmy.days_left <= 0 && texts.back().find(Sjis("時は来た")) == 0;
  EXPECT_TRUE(ends_on_death || ends_on_battle);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessRunTest, ::testing::Values(1u, 2u, 3u, 2024u, 65535u));

}  // namespace
}  // namespace pelun3
