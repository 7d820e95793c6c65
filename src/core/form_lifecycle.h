// The window's creation and its close as rules: what start-up loads and in
// which order, and what the close writes. The window calls them and does the
// steps only it can do (the mixer, its panels, the title picture) when asked
// through the Screen.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Start-up, in order: the first sound is loaded and held (never played), the
// random source is seeded from the time of day, the records folder is made
// on an installed game's first start and locked, the temporary files that
// killed saves left are removed, the record, the achievements and the five
// tables are loaded, the two panels move over the picture area, and the
// title picture is loaded. An error ends start-up at its step: after a failed
// load the panels stay out of sight and the title stays empty. When another
// copy of the game holds the records folder, start-up ends before any file
// is read or removed, with the error that says so, and sets
// session.another_copy_running.
void FormCreate(Game& game);

// The close writes the achievements; true when the window may close. The
// first failure is the close's error and the window stays open, so that the
// player may mend the folder and close again. A later close tries again,
// and when it fails too it asks whether to end without saving: Yes ends.
bool FormClose(Game& game);

// The close's write of the achievements where nobody is left to answer a
// box: at the end of a run, and when the desktop ends the session. The same
// file under the same rule as the close; a failure throws IoError.
void SaveAchievementsAtEnd(Game& game);

}  // namespace pelun3
