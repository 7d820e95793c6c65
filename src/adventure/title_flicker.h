// The title flicker: until the first new game, every tick of Timer3 blacks the
// picture area out or shows the title picture in one of four placements.
#pragma once

#include "core/game.h"

namespace pelun3 {

void Timer3Timer(Game& game);

}  // namespace pelun3
