// The events of each group, indexed by the group's inner roll: the size of a
// group's table is the range of its inner roll.
#pragma once

#include <span>

#include "adventure/event_outcome.h"

namespace pelun3 {

std::span<const Event> FightEvents();
std::span<const Event> HardTrapEvents();
std::span<const Event> TrapEvents();
std::span<const Event> BlessingEvents();
std::span<const Event> WonderEvents();

// The chest of the trap group, which is also the explorer's treasure.
const Event& TreasureChestEvent();

}  // namespace pelun3
