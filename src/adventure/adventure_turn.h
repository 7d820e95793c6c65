// The adventure turn: one press of the adventure button, one step of the
// hero's life.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Refreshes, counts the timed states on, spends 2 or 4 days, draws the
// category (forced under fever, replaced by the explorer's treasure on half of
// the presses under explorer), runs one event, now and then offers the
// training, and refreshes again. A picture that cannot be loaded throws
// GameError and ends the turn there.
void bouken_bClick(Game& game);

}  // namespace pelun3
