// The fixed effect of every item number. The effect belongs to the number,
// not to the name the items table gives it.
#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace pelun3 {

// Applies the effect of `item` to the hero and returns its effect text
// (Shift_JIS), empty for a number without an effect. No bound is applied:
// the next refresh caps hp and mp and judges death, level-up and the days.
std::string ApplyItemEffect(GameState& state, int32_t item);

}  // namespace pelun3
