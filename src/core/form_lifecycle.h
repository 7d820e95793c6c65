// The window's creation and its close as rules: what start-up loads and in
// which order, and what the close writes. The window calls them and does the
// steps only it can do (the mixer, its panels, the title picture) when asked
// through the Screen.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Start-up, in order: the first sound is loaded and held (never played), the
// random source is seeded from the time of day, the temporary files that
// killed saves left are removed, the record, the achievements
// and the five tables are loaded, the two panels move over the picture area,
// and the title picture is loaded. An error ends start-up at its step: after
// a failed load the panels stay out of sight and the title stays empty.
void FormCreate(Game& game);

// The close writes the achievements; an error abandons it, and the window
// stays open until a later close manages the write.
void FormClose(Game& game);

}  // namespace pelun3
