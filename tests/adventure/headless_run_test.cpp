// Whole runs played headless through the core with a real random source: from
// the new-game values, adventure presses and timer ticks until the run ends,
// checking after every refresh what the refresh promises to keep.
#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "state/sjis.h"
#include "support/refresh_invariants.h"

namespace pelun3 {
namespace {

using testing::FakeScreen;

// Runs one handler that ends in a refresh and checks what the refresh keeps;
// a refresh that revived the hero has not capped the counters yet.
template <typename Handler>
void PlayAndCheck(Game& game, Handler handler) {
  const int32_t revivals = game.state.tmy.achievements.angel_count;
  handler(game);
  const bool counters_capped = game.state.tmy.achievements.angel_count == revivals;
  for (const std::string& rule : testing::BrokenNumbersAfterRefresh(game.state, counters_capped))
    ADD_FAILURE() << rule;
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
    PlayAndCheck(game, bouken_bClick);
    if (screen.TimerOn(Timer::Timer2)) PlayAndCheck(game, Timer2Timer);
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
