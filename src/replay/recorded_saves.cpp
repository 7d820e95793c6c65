/*
 * Runs each save through the real door and records its result, passing a GameError on to the
 * caller.
 */
#include "replay/recorded_saves.h"

#include "state/game_error.h"

namespace pelun3::replay {

void RecordedSaves::Save(const std::function<void()>& write) {
  try {
    door_.Save(write);
  } catch (const GameError&) {
    recorder_.Saved(false);
    throw;
  }
  recorder_.Saved(true);
}

}  // namespace pelun3::replay
