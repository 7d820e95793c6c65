// The record entry panel that a run ending with a new best opens, its tips,
// and the record reset behind the unseen BitBtn1.
#pragma once

#include "core/game.h"

namespace pelun3 {

// The entry's OK: makes the ended run's score the best under the typed name
// and saves the record file and the results sheet. An empty name is refused.
void Button2Click(Game& game);

// The tips: the weights of the score, in a message box.
void Button3Click(Game& game);

// The record reset: no holder, best score 0, no achievements, then a save.
void BitBtn1Click(Game& game);

}  // namespace pelun3
