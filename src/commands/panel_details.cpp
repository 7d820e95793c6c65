// The list panel's mode, prices and detail texts.
#include "commands/panel_details.h"

#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {
// Reads the panel's mode from its caption and turns list positions, counted from 0, into prices,
// item numbers and detail texts. ItemNamed starts from a line's text instead. Everything needed is
// passed in and nothing is changed.
constexpr int32_t kFirstGood = 100;
constexpr int32_t kPriceStep = 15;
}  // namespace

PanelMode CurrentPanelMode(const Screen& screen) {
  const std::string caption = screen.Caption(Control::listbox);
  if (caption == "SHOP") return PanelMode::kShop;
  if (caption == "ITEM") return PanelMode::kItem;
  return PanelMode::kNeither;
}

// Widened to 64 bits first, so neither the + 1 nor the product can overflow before wrap::Of
// narrows it. Position 2 costs 45.
int32_t ShopPrice(int32_t position) { return wrap::Of((int64_t{position} + 1) * kPriceStep); }

std::optional<int32_t> ShopItemNumber(int32_t position) {
  if (position < 0 || position > kItemNumbers - 1 - kFirstGood) return std::nullopt;
  return kFirstGood + position;
}

int32_t OwnedCount(const GameState& state, int32_t item) {
  // Must come before the cast: -1 as size_t would index far outside the array.
  if (item < 0 || item >= kItemNumbers) return 0;
  return state.tmy.item_count[static_cast<size_t>(item)];
}

std::string CountDetail(int32_t count) {
  return Sjis("持ち数：") + std::to_string(count) + Sjis("コ");
}

std::string ShopDetail(int32_t position, int32_t count) {
  return Sjis("値段：") + std::to_string(ShopPrice(position)) + "GOLD\r" + CountDetail(count);
}

std::optional<int32_t> ItemNamed(const GameTables& tables, const std::string& line) {
  std::optional<int32_t> named;
  for (int32_t item = 0; item < kItemNumbers; ++item) {
    // The scan goes on after a match, so if items 3 and 7 share a name, 7 is returned.
    if (tables.item_names[static_cast<size_t>(item)] == line) named = item;
  }
  return named;
}

std::string PanelDetail(PanelMode mode, int32_t position, int32_t count) {
  switch (mode) {
    case PanelMode::kShop:
      return ShopDetail(position, count);
    case PanelMode::kItem:
      return CountDetail(count);
    case PanelMode::kNeither:
      break;
  }
  return {};
}

}  // namespace pelun3
