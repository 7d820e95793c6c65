// The handlers of the list panel that the shop and the items share: pointing
// at a line, the action button and the cancel button.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Mouse press and release on the list: maps the selected line to sel_item
// through the item names and writes the detail label.
void listMouseDown(Game& game);

// Plays the click sound, then buys or uses by the panel's mode, while a run
// is in progress.
void ok_bClick(Game& game);

// Closes the panel; the adventure button comes back only during a run.
void Button1Click(Game& game);

}  // namespace pelun3
