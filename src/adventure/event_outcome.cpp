// The presentation and the changes shared by every adventure event.
#include "adventure/event_outcome.h"

#include <algorithm>

#include "adventure/random_line_pick.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {
constexpr int32_t kEnenBoostPresses = 10;
}  // namespace

// The decision reads the hero's numbers as they stand before the event, and the changes go in only
// after the message. An event may therefore work out an amount from the present state, as the
// witch does with hp, as long as nothing alters that state between the two steps.
void Present(Game& game, const Event& event) {
  if (event.sound != nullptr) game.screen.PlayWave(event.sound);
  game.screen.LoadPicture(event.picture);
  if (event.colour_before_draws) game.screen.SetMessageColour(*event.colour_before_draws);
  const Outcome outcome = event.decide(game);
  // The turn has already set white, so only the other colours are set here.
  if (!event.colour_before_draws && outcome.colour != colour::kWhite) {
    game.screen.SetMessageColour(outcome.colour);
  }
  game.screen.ShowText(outcome.message);
  Apply(outcome.changes, game.state);
}

void Apply(const Changes& changes, GameState& state) {
  const auto add = [](int32_t& field, int32_t amount) { field = wrap::Add(field, amount); };
  Tmy& tmy = state.tmy;
  add(tmy.exp, changes.exp);
  add(tmy.gold, changes.gold);
  add(tmy.hp, changes.hp);
  add(tmy.mp, changes.mp);
  add(tmy.max_hp, changes.max_hp);
  add(tmy.max_mp, changes.max_mp);
  add(tmy.days_left, changes.days_left);
  add(tmy.rare, changes.rare);
  add(tmy.nakama, changes.nakama);
  add(tmy.map_no, changes.map_no);
  // The amount counts only when an item number is set. The checked access throws for a number
  // outside the item counts, and a negative one becomes a huge index and throws too.
  if (changes.item) add(tmy.item_count.at(static_cast<size_t>(*changes.item)), changes.item_amount);
  add(tmy.achievements.fuwa_count, changes.fuwa_count);
  add(tmy.achievements.enen_count, changes.enen_count);
  if (changes.start_enen_boost) state.enen_boost = kEnenBoostPresses;
}

Outcome Damage(const std::string& text_before, int32_t formula, const std::string& text_after) {
  // With lv 3, strength 2 and stat_vit 7 the formula gives -2, so the hit still costs 1 hp and can
  // never heal.
  const int32_t damage = std::max(formula, 1);
  return {colour::kRed,
          text_before + std::to_string(damage) + text_after,
          {.hp = wrap::Sub(0, damage)}};
}

Outcome NamedFind(Game& game, const TextTable& table, Prize prize, const std::string& text_before,
                  const std::string& text_after, Changes changes) {
  const std::optional<int32_t> line = PickLine(table, game.random);
  const std::string name = line ? table[static_cast<size_t>(*line)] : std::string();
  if (line && prize == Prize::kTheItem) {
    changes.item = *line;
    changes.item_amount = 1;
  }
  return {colour::kWhite, text_before + name + text_after, changes};
}

}  // namespace pelun3
