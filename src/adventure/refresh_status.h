// The status refresh: the one place where the numbers become the status
// display and where level-up, death and revival, the end of a run, the score,
// the record entry, the last battle, the counter caps and the title flags are
// decided. It runs from Timer2 every 10 ms during a run and from the commands.
#pragma once

#include "core/game.h"

namespace pelun3 {

void RefreshStatus(Game& game);

// The item total the refresh shows: the sum of the 256 item counts.
int32_t SumOfItemCounts(const Tmy& tmy);

// The tick of Timer2: the refresh and nothing else.
void Timer2Timer(Game& game);

}  // namespace pelun3
