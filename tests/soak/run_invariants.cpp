/*
 * Works out the state of a run from the window's timers, buttons and entry box, and checks a
 * game's numbers against the rules that hold after a refresh. BrokenAfterRefresh gathers a
 * sentence for each rule that fails instead of stopping at the first, and ends by asking
 * CurrentRunState whether the window as a whole makes sense. Both only read what they are given.
 */
#include "run_invariants.h"

#include "adventure/score.h"
#include "state/wrapping.h"

namespace pelun3::testing {

namespace {

constexpr Control kCommandButtons[] = {Control::bouken_b, Control::magic_b, Control::item_b,
                                       Control::tokkun_b, Control::shop_b};

bool AnyCommandEnabled(const Screen& screen) {
  for (Control button : kCommandButtons) {
    if (screen.Enabled(button)) return true;
  }
  return false;
}

}  // namespace

RunState CurrentRunState(const Screen& screen) {
  const bool timer2 = screen.TimerOn(Timer::Timer2);
  const bool re = screen.Enabled(Control::re);
  const bool entry = screen.Visible(Control::entry_box);
  if (timer2) {
    // bouken_b is off while the list panel is open, and tokkun_b may be
    // withdrawn; magic, items and the shop stay usable all through a run.
    const bool usable = screen.TimerOn(Timer::Timer1) && screen.Enabled(Control::magic_b) &&
                        screen.Enabled(Control::item_b) && screen.Enabled(Control::shop_b);
    return re && !entry && usable ? RunState::kInProgress : RunState::kNone;
  }
  // With Timer2 off, Timer1 or a single enabled command button rules out every state, so this test
  // comes before the title and the ended run are told apart.
  if (screen.TimerOn(Timer::Timer1) || AnyCommandEnabled(screen)) return RunState::kNone;
  if (screen.TimerOn(Timer::Timer3)) return re && !entry ? RunState::kTitle : RunState::kNone;
  // From here exactly one of re and the entry box may be on; both or neither falls through to
  // kNone.
  if (re && !entry) return RunState::kOver;
  if (!re && entry) return RunState::kOverWithEntry;
  return RunState::kNone;
}

std::vector<std::string> BrokenAfterRefresh(const Game& game, bool counters_capped) {
  std::vector<std::string> broken;
  const auto expect = [&](bool holds, std::string rule) {
    if (!holds) broken.push_back(std::move(rule));
  };
  const GameState& state = game.state;
  const Tmy& hero = state.tmy;

  expect(hero.hp <= hero.max_hp, "hp is above max_hp");
  expect(hero.mp >= 0, "mp is below 0");
  expect(hero.mp <= hero.max_mp, "mp is above max_mp");
  int32_t sum = 0;
  for (const int32_t count : hero.item_count) sum = wrap::Add(sum, count);
  // Counts of 3 and -5 sum to -2, so item_total has to be 0 then.
  expect(hero.item_total == (sum < 0 ? 0 : sum), "item_total is not the sum of item_count (or 0)");
  expect(hero.item_total >= 0, "item_total is below 0");
  expect(state.score >= 0 && state.score <= kScoreCap, "score is outside 0..999999");

  const Achievements& a = hero.achievements;
  for (const int32_t counter : {a.fuwa_count, a.enen_count, a.angel_count}) {
    // A counter of 100 passes while counters_capped is false and fails once it is true.
    expect(!counters_capped || counter <= 99, "an achievement counter is above 99");
  }
  for (const int32_t flag : {a.gold_king, a.treasure_hunter, a.sword_master, a.magic_master,
                             a.speed_cat, a.hero_title}) {
    expect(flag == 0 || flag == 1, "a title flag is neither 0 nor 1");
  }

  expect(state.sel_item >= -1 && state.sel_item < kItemNumbers, "sel_item is no item number");
  const Screen& screen = game.screen;
  // An empty list allows only -1, as 0 < 0 fails; three lines allow -1 to 2.
  expect(screen.ListSelection() >= -1 && screen.ListSelection() < screen.ListCount(),
         "the list selection is outside the list");
  expect(CurrentRunState(screen) != RunState::kNone, "the window is in no state of a run");
  return broken;
}

}  // namespace pelun3::testing
