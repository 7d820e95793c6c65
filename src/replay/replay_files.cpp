/*
 * Writes a finished run's bytes as the last replay first, then again as the best one when the run
 * set a record.
 */
#include "replay/replay_files.h"

#include "state/file_writing.h"
#include "state/game_error.h"
#include "state/record_files.h"

namespace pelun3::replay {

void KeepReplayFiles(const GamePaths& paths, const FinishedRun& run) {
  try {
    WriteFileAtomically(paths.Record(kLastReplayFile), run.bytes);
    if (run.record) WriteFileAtomically(paths.Record(kBestReplayFile), run.bytes);
  } catch (const GameError&) {
  }
}

}  // namespace pelun3::replay
