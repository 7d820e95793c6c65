// The two commands beside the adventure button: healing magic, which turns two
// MP into HP, and the training that an adventure turn offers now and then.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Costs 2 MP and 2 days and heals INT + 2; the refresh caps hp afterwards.
void magic_bClick(Game& game);

// Costs 20 GOLD and 7 days, draws one of fourteen gains and withdraws the
// offer (hides tokkun_b) until an adventure turn makes it again.
void tokkun_bClick(Game& game);

}  // namespace pelun3
