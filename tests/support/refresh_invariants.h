// What every status refresh keeps of the game's numbers, however the run was
// played: the caps, the item sum, the score's range, the achievement counters
// and flags, the selected item. Both headless players check these after every
// refresh, so a rule broken by a long run is caught by either.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace pelun3::testing {

// Every broken rule, one sentence each; empty when all hold. A refresh that
// revives the hero ends before the counters are capped, so the caps are
// checked only when `counters_capped` says the refresh went that far.
std::vector<std::string> BrokenNumbersAfterRefresh(const GameState& state, bool counters_capped);

}  // namespace pelun3::testing
