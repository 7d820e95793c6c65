// The items command: the list panel in item mode, one line per owned item
// number, and the use of the chosen item.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Opens the panel in item mode and fills it; costs no days.
void item_bClick(Game& game);

// Lists the name of every item number owned at least once, in number order,
// and clears the choice: a line has to be pointed at before a use.
void FillItemList(Game& game);

// The action button in item mode, after its click sound: uses one of the
// chosen item and shows its effect at once, without typing.
void UseSelectedItem(Game& game);

}  // namespace pelun3
