// Where the game keeps its replays: last.replay for the run that ended last,
// best.replay for the run that set the record, both beside my.dat and
// written whole through the same atomic writer as the record files.
#pragma once

#include "replay/run_recorder.h"
#include "state/game_paths.h"

namespace pelun3::replay {

// Keeps a finished run's replay. A replay that cannot be written is left
// out without a word: recording never changes what the game shows.
void KeepReplayFiles(const GamePaths& paths, const FinishedRun& run);

}  // namespace pelun3::replay
