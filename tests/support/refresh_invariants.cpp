#include "support/refresh_invariants.h"

#include "adventure/score.h"
#include "state/wrapping.h"

namespace pelun3::testing {

std::vector<std::string> BrokenNumbersAfterRefresh(const GameState& state, bool counters_capped) {
  std::vector<std::string> broken;
  const auto expect = [&](bool holds, std::string rule) {
    if (!holds) broken.push_back(std::move(rule));
  };
  const Tmy& hero = state.tmy;

  expect(hero.hp <= hero.max_hp, "hp is above max_hp");
  expect(hero.mp >= 0, "mp is below 0");
  expect(hero.mp <= hero.max_mp, "mp is above max_mp");
  // The refresh sums the counts as 32-bit game numbers and caps a negative
  // total at 0, so a count near the limit wraps the sum as the game does.
  int32_t sum = 0;
  for (const int32_t count : hero.item_count) sum = wrap::Add(sum, count);
  expect(hero.item_total == (sum < 0 ? 0 : sum), "item_total is not the sum of item_count (or 0)");
  expect(hero.item_total >= 0, "item_total is below 0");
  // A run starts at map 0 and a won fight moves on at most to the next map,
  // never wrapping round.
  expect(hero.map_no >= 0, "map_no is below 0");
  expect(state.score >= 0 && state.score <= kScoreCap, "score is outside 0..999999");

  const Achievements& a = hero.achievements;
  for (const int32_t counter : {a.fuwa_count, a.enen_count, a.angel_count}) {
    expect(!counters_capped || counter <= 99, "an achievement counter is above 99");
  }
  for (const int32_t flag : {a.gold_king, a.treasure_hunter, a.sword_master, a.magic_master,
                             a.speed_cat, a.hero_title}) {
    expect(flag == 0 || flag == 1, "a title flag is neither 0 nor 1");
  }

  expect(state.sel_item >= -1 && state.sel_item < kItemNumbers, "sel_item is no item number");
  return broken;
}

}  // namespace pelun3::testing
