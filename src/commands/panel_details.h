// What the list panel shared by the shop and the items knows of itself: its
// mode (the caption of listbox), the price of a shop line, the item number of
// a shop line, and the detail texts of about_l.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/screen.h"
#include "state/game_state.h"

namespace pelun3 {

enum class PanelMode { kShop, kItem, kNeither };

// The panel keeps no mode of its own: the caption of listbox, byte for byte,
// is the mode.
PanelMode CurrentPanelMode(const Screen& screen);

// The good at list position k costs (k + 1) x 15 GOLD.
int32_t ShopPrice(int32_t position);

// The good at list position k is item 100 + k. Item numbers end at 255, so a
// line from position 156 on has none and is not for sale.
std::optional<int32_t> ShopItemNumber(int32_t position);

// The owned count of an item number, and 0 for none (sel_item -1): a shop line
// that matches no item name has nobody's count to show.
int32_t OwnedCount(const GameState& state, int32_t item);

// "持ち数：", the count and "コ".
std::string CountDetail(int32_t count);

// "値段：", the price, "GOLD", a line break, then the count detail.
std::string ShopDetail(int32_t position, int32_t count);

// The item number a list line names: the highest whose name is the line, or
// none.
std::optional<int32_t> ItemNamed(const GameTables& tables, const std::string& line);

// The detail about_l shows for the line at `position` of an item counted
// `count`: the shop's price and count, the items' count; empty for a panel of
// neither mode.
std::string PanelDetail(PanelMode mode, int32_t position, int32_t count);

}  // namespace pelun3
