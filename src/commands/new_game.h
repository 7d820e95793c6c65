// The restart button: a new run from the starting values, asked for
// confirmation from the second start on.
#pragma once

#include "core/game.h"

namespace pelun3 {

void reClick(Game& game);

}  // namespace pelun3
