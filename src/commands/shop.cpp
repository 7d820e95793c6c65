// Opening the shop and buying. Goods are unlimited and their prices fixed by
// list position; buying costs no days and leaves the refresh to the timer.
#include "commands/shop.h"

#include "adventure/refresh_status.h"
#include "commands/panel_details.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {
constexpr int32_t kShopDays = 5;
}  // namespace

void shop_bClick(Game& game) {
  Screen& screen = game.screen;
  screen.SetMessageColour(colour::kWhite);
  screen.PlayWave("store.wav");
  game.state.tmy.days_left = wrap::Sub(game.state.tmy.days_left, kShopDays);
  screen.LoadPicture("store.bmp");
  screen.SetVisible(Control::listbox, true);
  screen.SetCaption(Control::ok_b, Sjis("買う"));
  screen.SetEnabled(Control::bouken_b, false);
  screen.SetCaption(Control::listbox, "SHOP");
  // An empty line takes no place, so position and price follow the list, not
  // the line number in the table.
  screen.ListClear();
  for (const std::string& line : game.tables.shop_lines) {
    if (!line.empty()) screen.ListAppend(line);
  }
  screen.SetListSelection(-1);
  RefreshStatus(game);
}

void BuySelectedGood(Game& game) {
  Screen& screen = game.screen;
  Tmy& hero = game.state.tmy;
  const int32_t position = screen.ListSelection();
  if (position < 0) return;
  // A line beyond the last item number has nothing to sell: the press is
  // only the click, as with nothing selected.
  const std::optional<int32_t> item = ShopItemNumber(position);
  if (!item) return;
  const int32_t price = ShopPrice(position);
  if (price > hero.gold) {
    screen.ShowText(Sjis("お金がたりません"));
    return;
  }
  const auto index = static_cast<size_t>(*item);
  screen.SetCaption(Control::moji_l,
                    Sjis("【") + game.tables.item_names[index] + Sjis("】を買った!!"));
  hero.gold = wrap::Sub(hero.gold, price);
  hero.item_count[index] = wrap::Add(hero.item_count[index], 1);
  // The count shown is that of the item pointed at, which is the good bought
  // when the items table and the shop table agree.
  screen.SetCaption(Control::about_l,
                    ShopDetail(position, OwnedCount(game.state, game.state.sel_item)));
}

}  // namespace pelun3
