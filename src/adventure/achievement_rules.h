// The last steps of every status refresh: the three achievement counters are
// capped at 99 and the six title flags are raised when their tests hold.
#pragma once

#include "state/game_state.h"

namespace pelun3 {

constexpr int32_t kCounterCap = 99;

// fuwa_count, enen_count and angel_count above 99 become 99.
void CapAchievementCounters(Achievements& achievements);

// Raises each title flag whose test holds (stat_str, stat_int, stat_adx above
// 20; rare, nakama above 30; gold above 9999). A flag is never lowered here.
void RaiseTitleFlags(Tmy& tmy);

}  // namespace pelun3
