// The shop: the list panel in shop mode, filled with the goods of the shop
// table and priced by list position.
#pragma once

#include "core/game.h"

namespace pelun3 {

// Costs five days, shows the shop picture and fills the list with the
// non-empty shop lines, nothing selected.
void shop_bClick(Game& game);

// The action button in shop mode, after its click sound: buys the good of the
// selected line when the money suffices. The panel stays open.
void BuySelectedGood(Game& game);

}  // namespace pelun3
