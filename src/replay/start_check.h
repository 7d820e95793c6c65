// Whether a replay's start is one the game itself could have made. The
// start is written by the player's own machine, so a file could begin from
// any numbers and any window; a new game throws most of them away, but what
// it keeps carries into the run and must be what a fresh game or a finished
// run leaves behind.
#pragma once

#include <optional>
#include <string>

#include "replay/replay_file.h"

namespace pelun3::replay {

// Why no game reaches `start`, naming what is wrong ("the start's hero
// fever is not one a game can leave"); nothing when a game could.
//
// The record and the achievements (name, best score, reserved fields, the
// nine achievement numbers) are my.dat and ex.dat as the player's machine
// read them: the start digest ties them to those bytes, and any bytes are a
// start a game can load. Everything else a new game keeps is held to what
// the rules can leave: at the title exactly what the start-up sets, after a
// run what a run can end with.
std::optional<std::string> UnreachableStart(const RunStart& start);

// Whether two states agree in everything a new game keeps. The restart's
// question lets the timers tick behind it on the run it throws away, a run
// the replay does not show: those ticks may change nothing the new run keeps.
bool SameKeptByNewGame(const GameState& before, const GameState& after);

}  // namespace pelun3::replay
