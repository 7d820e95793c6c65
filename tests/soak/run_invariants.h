// What must hold of a game right after every status refresh, however it was
// played: the numbers every refresh keeps (support/refresh_invariants), the
// list panel's indexes and the four states a run can be in.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace pelun3::testing {

// The states of a run as the window shows them.
enum class RunState { kTitle, kInProgress, kOver, kOverWithEntry, kNone };

// Which state the window is in, from the timers, `re` and the record entry;
// kNone for a combination that is no state at all.
RunState CurrentRunState(const Screen& screen);

// Every broken rule, one sentence each; empty when all hold. A refresh that
// revives the hero ends before the counter caps, so the caps are checked
// only when `counters_capped` says the refresh went that far.
std::vector<std::string> BrokenAfterRefresh(const Game& game, bool counters_capped);

}  // namespace pelun3::testing
