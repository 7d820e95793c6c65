// The list panel's shared buttons, during a run and once it has ended: the
// cancel button gives the adventure button back only to a running game, and
// an ended run's numbers cannot be changed by buying or using.
#include "commands/list_panel.h"

#include <gtest/gtest.h>

#include "command_test.h"
#include "commands/items.h"
#include "commands/shop.h"
#include "state/sjis.h"

namespace pelun3::testing {
namespace {

class ListPanelTest : public CommandTest {
 protected:
  void SetUp() override {
    StartRun();
    game.tables.shop_lines[0] = "herb";
    game.tables.item_names[100] = "herb";
    hero().gold = 100;
  }
};

TEST_F(ListPanelTest, CancelDuringARunClosesAndGivesTheAdventureBack) {
  ExpectRefresh();
  shop_bClick(game);
  screen.SetListSelection(0);
  screen.ClearLog();
  Button1Click(game);

  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_FALSE(screen.Visible(Control::listbox));
  EXPECT_TRUE(screen.Enabled(Control::bouken_b));
  EXPECT_EQ(0, screen.ListSelection());  // the list stays as it was
}

TEST_F(ListPanelTest, CancelAfterTheEndOfARunOnlyClosesThePanel) {
  item_bClick(game);
  EndRun();
  Button1Click(game);
  EXPECT_FALSE(screen.Visible(Control::listbox));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
}

TEST_F(ListPanelTest, AfterTheEndOfARunTheActionButtonOnlyClicks) {
  ExpectRefresh();
  shop_bClick(game);
  screen.SetListSelection(0);
  EndRun();
  screen.ClearLog();
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(100, hero().gold);
  EXPECT_EQ(0, Count(100));

  Own(100, 2);
  item_bClick(game);
  PointAt(0);  // looking still works
  EXPECT_EQ(Sjis("持ち数：2コ"), screen.Caption(Control::about_l));
  ok_bClick(game);
  EXPECT_EQ(2, Count(100));
  EXPECT_EQ(10, hero().hp);
}

TEST_F(ListPanelTest, PointingWithoutASelectionDoesNothing) {
  ExpectRefresh();
  shop_bClick(game);
  game.state.sel_item = 3;
  screen.SetCaption(Control::about_l, "detail");
  listMouseDown(game);
  EXPECT_EQ(3, game.state.sel_item);
  EXPECT_EQ("detail", screen.Caption(Control::about_l));
}

}  // namespace
}  // namespace pelun3::testing
