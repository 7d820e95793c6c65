// Listing and using items. A use calls no refresh: the timer's next refresh,
// at most 10 ms later, caps the numbers and judges death, level-up and days.
#include "commands/items.h"

#include "commands/item_effects.h"
#include "commands/panel_details.h"
#include "state/sjis.h"

namespace pelun3 {

void item_bClick(Game& game) {
  Screen& screen = game.screen;
  screen.PlayWave("1.wav");
  screen.SetCaption(Control::listbox, "ITEM");
  screen.SetVisible(Control::listbox, true);
  screen.SetCaption(Control::ok_b, Sjis("使う"));
  screen.SetEnabled(Control::bouken_b, false);
  FillItemList(game);
}

void FillItemList(Game& game) {
  Screen& screen = game.screen;
  screen.ListClear();
  for (size_t item = 0; item < kItemNumbers; ++item) {
    // An owned item with an empty name is listed as an empty line.
    if (game.state.tmy.item_count[item] >= 1) screen.ListAppend(game.tables.item_names[item]);
  }
  screen.SetListSelection(-1);
  game.state.sel_item = -1;
}

void UseSelectedItem(Game& game) {
  const int32_t item = game.state.sel_item;
  if (item < 0 || item >= kItemNumbers) return;
  const auto index = static_cast<size_t>(item);
  int32_t& count = game.state.tmy.item_count[index];
  // Only what is owned can be used. A line can name an item of no count: a
  // name shared with an item not owned selects the higher number, and a list
  // can stand over a count that went down behind it. Using one would apply
  // its effect with no item and take the count below 0.
  if (count <= 0) return;
  --count;
  const std::string head = Sjis("【") + game.tables.item_names[index] + Sjis("】を使った!!");
  const std::string effect = ApplyItemEffect(game.state, item);
  if (count <= 0) FillItemList(game);
  game.screen.SetCaption(Control::about_l, CountDetail(count));
  game.screen.SetCaption(Control::moji_l, head + "\r" + effect);
}

}  // namespace pelun3
