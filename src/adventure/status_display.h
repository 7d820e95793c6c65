// The status display: the twelve-line status text, the map and days labels
// and the hp and mp gauges, rebuilt from the numbers at every refresh.
#pragma once

#include <string>

#include "core/game.h"

namespace pelun3 {

// lv as shown and scored: tripled while En-En's boost runs. lv itself is never
// multiplied.
int32_t ShownLevel(const GameState& state);

// Twelve lines joined by a single CR, no CR after the last.
std::string StatusText(const GameState& state);

// "MAP【" + the current map's name + "のほこら】".
std::string MapLabel(const GameState& state, const GameTables& tables);

// "死ぬまで後:" + days_left + "日".
std::string DaysLabel(const GameState& state);

// Writes the status text, the map label, both gauges and the days label.
void ShowStatus(Game& game);

}  // namespace pelun3
