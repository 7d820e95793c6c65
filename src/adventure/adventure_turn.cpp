// The frame of the adventure turn around its one event.
#include "adventure/adventure_turn.h"

#include "adventure/events.h"
#include "adventure/refresh_status.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// fever and explorer count the presses since their item; the tenth press after
// it finds the count past 10 and switches the state off before its draws.
constexpr int32_t kTimedStateLastCount = 10;

void AdvanceTimedState(int32_t& count) {
  if (count != 0) count = wrap::Add(count, 1);
  if (count > kTimedStateLastCount) count = 0;
}

// A press costs 2 days, and one press in five 2 more.
constexpr int32_t kAdventureDays = 2;
constexpr int32_t kLongAdventureExtraDays = 2;
constexpr int32_t kLongAdventureChance = 5;

void SpendDays(Game& game) {
  int32_t& days_left = game.state.tmy.days_left;
  days_left = wrap::Sub(days_left, kAdventureDays);
  if (game.random.Random(kLongAdventureChance) == 0) {
    days_left = wrap::Sub(days_left, kLongAdventureExtraDays);
  }
}

// The category roll is drawn even under fever, which then throws it away and
// forces a fight or a blessing.
int32_t CategoryRoll(Game& game) {
  const int32_t roll = game.random.Random(11);
  if (game.state.fever == 0) return roll;
  return game.random.Random(2) == 0 ? 0 : 9;
}

}  // namespace

void bouken_bClick(Game& game) {
  GameState& state = game.state;
  RefreshStatus(game);
  game.screen.SetVisible(Control::stage_l, true);
  game.screen.SetVisible(Control::time_l, true);
  if (state.enen_boost >= 1) state.enen_boost = wrap::Sub(state.enen_boost, 1);
  AdvanceTimedState(state.fever);
  AdvanceTimedState(state.explorer);
  game.screen.SetMessageColour(colour::kWhite);
  SpendDays(game);
  const int32_t category_roll = CategoryRoll(game);

  // The explorer's treasure takes the place of the event, the training offer
  // and the closing refresh alike, so it refreshes itself.
  if (state.explorer != 0 && game.random.Random(2) == 0) {
    RunTreasureChest(game);
    RefreshStatus(game);
    return;
  }

  const EventGroup group = GroupOfCategoryRoll(category_roll);
  RunEvent(game, group, game.random.Random(InnerRollRange(group)));
  if (game.random.Random(50) == 0) game.screen.SetVisible(Control::tokkun_b, true);
  RefreshStatus(game);
}

}  // namespace pelun3
