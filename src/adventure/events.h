// The 28 adventure events in their five groups, as the turn draws them: the
// category roll picks the group, the group's inner roll picks the event.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace pelun3 {

enum class EventGroup { kFight, kHardTrap, kTrap, kBlessing, kWonder };

// The group of a category roll 0..10: 0 to 5 fights, 6 hard traps, 7 and 8
// traps, 9 blessings, 10 wonders.
EventGroup GroupOfCategoryRoll(int32_t category_roll);

// n of the group's inner roll Random(n).
int32_t InnerRollRange(EventGroup group);

// Runs the event of the group for an inner roll in 0..InnerRollRange - 1,
// with its own draws, presentation and changes. A picture that cannot be
// loaded throws GameError before the message and the changes.
void RunEvent(Game& game, EventGroup group, int32_t inner_roll);

// The treasure chest that names and gives an item; the explorer's treasure.
void RunTreasureChest(Game& game);

}  // namespace pelun3
