// The shop: opening it, the list closing up around empty shop lines, prices
// by list position, buying, and the lines that have no item number.
#include "commands/shop.h"

#include <climits>

#include <gtest/gtest.h>

#include "command_test.h"
#include "commands/items.h"
#include "commands/list_panel.h"
#include "commands/panel_details.h"
#include "state/sjis.h"

namespace pelun3::testing {
namespace {

// Tests open the shop, choose a list line and mostly press OK, then check gold, counts, captions
// and the screen log. The list position p decides a sale: the price is 15 * (p + 1), the item is
// number 100 + p. The count in the detail caption follows sel_item instead, so the two can differ.
class ShopTest : public CommandTest {
 protected:
  void SetUp() override {
    StartRun();
    // Empty table lines between goods; the items table carries the goods
    // from 100 on, in list order.
    game.tables.shop_lines[0] = "herb";
    game.tables.shop_lines[3] = "potion";
    game.tables.shop_lines[4] = "sword";
    game.tables.item_names[100] = "herb";
    game.tables.item_names[101] = "potion";
    game.tables.item_names[102] = "sword";
  }

  // Opening fills the list from the tables, so a test changes shop_lines before calling this. Each
  // call costs the run five days.
  void OpenShop() {
    ExpectRefresh();
    shop_bClick(game);
  }
};

TEST_F(ShopTest, OpeningCostsFiveDaysAndListsTheGoodsClosedUp) {
  screen.SetCaption(Control::about_l, "detail");
  // A leftover choice and detail text, to show at the end that opening touches neither.
  game.state.sel_item = 7;
  OpenShop();

  const std::vector<std::string> opening = {"Colour 255,255,255", "PlayWave store.wav",
                                            "LoadPicture store.bmp"};
  // This has to stop the test: copying three entries from a shorter log would run past its end.
  ASSERT_GE(screen.log.size(), opening.size());
  EXPECT_EQ(opening, std::vector<std::string>(screen.log.begin(), screen.log.begin() + 3));
  EXPECT_TRUE(screen.ShownTexts().empty());
  EXPECT_EQ(360, hero().days_left);
  EXPECT_EQ((std::vector<std::string>{"herb", "potion", "sword"}), screen.list_lines);
  EXPECT_EQ(-1, screen.ListSelection());
  EXPECT_TRUE(screen.Visible(Control::listbox));
  EXPECT_EQ("SHOP", screen.Caption(Control::listbox));
  EXPECT_EQ(Sjis("買う"), screen.Caption(Control::ok_b));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
  EXPECT_EQ("detail", screen.Caption(Control::about_l));
  EXPECT_EQ(7, game.state.sel_item);
}

TEST_F(ShopTest, PressingAgainCostsFiveMoreDaysAndClearsTheChoice) {
  OpenShop();
  screen.SetListSelection(2);
  OpenShop();
  // Two openings from 365 days: 365 - 2 * 5 = 355. The list is filled anew, not added to, so it
  // still has 3 lines.
  EXPECT_EQ(355, hero().days_left);
  EXPECT_EQ(3, screen.ListCount());
  EXPECT_EQ(-1, screen.ListSelection());
}

TEST_F(ShopTest, PricesFollowTheListPosition) {
  // The price is 15 * (position + 1) kept to 32 bits: 143165577 * 15 = 2147483655, less 2^32 is
  // -2147483641. Position -1, nothing selected, gives 0.
  const struct {
    int32_t position;
    int32_t price;
  } rows[] = {{0, 15},
              {1, 30},
              {2, 45},
              {155, 2340},
              // Far beyond any list the price wraps round like every game number.
              {143165576, -2147483641},
              {INT32_MAX, INT32_MIN},
              {-1, 0}};
  for (const auto& row : rows) EXPECT_EQ(row.price, ShopPrice(row.position)) << row.position;

  OpenShop();
  Own(102, 2);
  PointAt(2);
  EXPECT_EQ(102, game.state.sel_item);
  EXPECT_EQ(Sjis("値段：45GOLD\r持ち数：2コ"), screen.Caption(Control::about_l));
}

TEST_F(ShopTest, MoneyEqualToThePriceBuysTheGood) {
  OpenShop();
  // Exactly the price of position 2, so a test for more gold than the price would wrongly refuse
  // the sale.
  hero().gold = 45;
  PointAt(2);
  screen.ClearLog();
  ok_bClick(game);

  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(0, hero().gold);
  EXPECT_EQ(1, Count(102));
  EXPECT_EQ(Sjis("【sword】を買った!!"), screen.Caption(Control::moji_l));
  // The sale itself redraws the detail: the count is 1 without pointing again.
  EXPECT_EQ(Sjis("値段：45GOLD\r持ち数：1コ"), screen.Caption(Control::about_l));
  EXPECT_TRUE(screen.Visible(Control::listbox));
  EXPECT_EQ(360, hero().days_left);
}

TEST_F(ShopTest, OneGoldShortIsRefused) {
  OpenShop();
  hero().gold = 44;
  PointAt(2);
  // Taken after PointAt, which writes this caption, so that only the refused sale could change it.
  const std::string before = screen.Caption(Control::about_l);
  screen.ClearLog();
  ok_bClick(game);

  EXPECT_EQ((std::vector<std::string>{"PlayWave 1.wav", "ShowText " + Sjis("お金がたりません")}),
            screen.log);
  EXPECT_EQ(44, hero().gold);
  EXPECT_EQ(0, Count(102));
  EXPECT_EQ(before, screen.Caption(Control::about_l));
}

TEST_F(ShopTest, TheNameBoughtIsTheItemsNotTheShopLine) {
  game.tables.item_names[100] = "Herb of the Shop";
  OpenShop();
  hero().gold = 15;
  screen.SetListSelection(0);  // chosen by keyboard: no pointing
  ok_bClick(game);
  EXPECT_EQ(Sjis("【Herb of the Shop】を買った!!"), screen.Caption(Control::moji_l));
  EXPECT_EQ(1, Count(100));
}

TEST_F(ShopTest, AnEmptyShopOnlyClicks) {
  game.tables.shop_lines = {};
  OpenShop();
  EXPECT_EQ(0, screen.ListCount());
  // Plenty of gold, so the sale fails for want of a line, not of money.
  hero().gold = 1000;
  screen.ClearLog();
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(1000, hero().gold);
}

TEST_F(ShopTest, LinesFromPosition156OnHaveNothingToSell) {
  for (size_t i = 0; i < kTableLines; ++i) game.tables.shop_lines[i] = "good";
  OpenShop();
  hero().gold = 100000;
  // A copy, not a reference, so a change to any count shows in the comparison.
  const std::array<int32_t, kItemNumbers> counts = hero().item_count;

  screen.SetListSelection(156);
  screen.ClearLog();
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(100000, hero().gold);
  EXPECT_EQ(counts, hero().item_count);

  screen.SetListSelection(155);  // the last good with a number: item 255
  ok_bClick(game);
  EXPECT_EQ(100000 - 2340, hero().gold);
  EXPECT_EQ(1, Count(255));
}

TEST_F(ShopTest, ALineOfNoItemNameKeepsTheChoiceBefore) {
  game.tables.item_names[101] = "";
  game.tables.item_names[40] = "potion?";
  Own(100, 4);
  OpenShop();
  PointAt(0);
  PointAt(1);  // "potion" names no item
  EXPECT_EQ(100, game.state.sel_item);
  // The price is that of the line pointed at, 15 * 2 = 30, but the count is still that of item
  // 100, the last one found.
  EXPECT_EQ(Sjis("値段：30GOLD\r持ち数：4コ"), screen.Caption(Control::about_l));
}

TEST_F(ShopTest, WithNothingChosenTheCountShownIsZero) {
  game.tables.item_names[101] = "";
  Own(101, 3);
  hero().achievements.hero_title = 1;  // what lies next to the counts must not show as one
  item_bClick(game);                   // the fill leaves sel_item at -1
  OpenShop();
  PointAt(1);
  EXPECT_EQ(-1, game.state.sel_item);
  EXPECT_EQ(Sjis("値段：30GOLD\r持ち数：0コ"), screen.Caption(Control::about_l));

  hero().gold = 30;
  ok_bClick(game);
  // The sale goes by position, 100 + 1, so item 101 rises from 3 to 4 though its name is empty.
  // The caption counts sel_item, still -1, and stays at 0.
  EXPECT_EQ(4, Count(101));
  EXPECT_EQ(Sjis("値段：30GOLD\r持ち数：0コ"), screen.Caption(Control::about_l));
}

}  // namespace
}  // namespace pelun3::testing
