// pelun3 --replay FILE: the file is read and checked against the game's own
// tables before the window opens, and the run is then watched in a window
// that keeps nothing. A replay that cannot be watched (another version of
// the game, other tables, a damaged or edited file) is refused with a box
// that says why.
#pragma once

#include <filesystem>

#include "sound/sound_mixer.h"
#include "window/Unit1.h"

namespace pelun3 {

// Runs the watch until its window is closed; the program's exit status.
// Needs the application to exist.
int WatchReplay(const std::filesystem::path& file, GamePaths paths, SoundMixer& mixer,
                WindowOptions options, bool sound);

}  // namespace pelun3
