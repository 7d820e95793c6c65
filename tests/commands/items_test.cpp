// The items command through the list panel: the list of owned items, the
// choice by pointing, and a use with its head text, count and refill.
#include "commands/items.h"

#include <gtest/gtest.h>

#include "command_test.h"
#include "commands/list_panel.h"
#include "state/sjis.h"

namespace pelun3::testing {
namespace {

class ItemsTest : public CommandTest {
 protected:
  // Names sit at both low and high numbers, with an empty one at 5, so a test can tell an item's
  // number from its line in the list. Tests give out the items themselves through Own.
  void SetUp() override {
    StartRun();
    game.tables.item_names[0] = "herb";
    game.tables.item_names[5] = "";
    game.tables.item_names[100] = "potion";
    game.tables.item_names[104] = "sword";
  }
};

TEST_F(ItemsTest, OpeningListsTheOwnedNumbersInOrderAndChoosesNothing) {
  Own(104, 1);
  Own(0, 3);
  Own(5, 2);  // an owned item without a name is an empty line
  // A count of 0 keeps a named item off the list, so "potion" is missing from the three lines
  // expected below.
  Own(100, 0);
  screen.SetCaption(Control::moji_l, "before");
  screen.SetCaption(Control::about_l, "detail");
  item_bClick(game);

  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ((std::vector<std::string>{"herb", "", "sword"}), screen.list_lines);
  EXPECT_EQ(-1, screen.ListSelection());
  EXPECT_EQ(-1, game.state.sel_item);
  EXPECT_EQ("ITEM", screen.Caption(Control::listbox));
  EXPECT_TRUE(screen.Visible(Control::listbox));
  EXPECT_EQ(Sjis("使う"), screen.Caption(Control::ok_b));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
  // Opening the list takes no time, whereas opening the shop costs five days.
  EXPECT_EQ(365, hero().days_left);
  EXPECT_EQ("before", screen.Caption(Control::moji_l));
  EXPECT_EQ("detail", screen.Caption(Control::about_l));
}

// With nothing owned no line can be selected, so the action button stops after its click sound and
// the hit points stay at 10.
TEST_F(ItemsTest, AnEmptyListOnlyClicks) {
  item_bClick(game);
  EXPECT_TRUE(screen.list_lines.empty());
  screen.ClearLog();
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(10, hero().hp);
}

// Pointing copies the choice into sel_item. The detail label then shows the count held under that
// number, here 3 for item 0.
TEST_F(ItemsTest, PointingShowsTheOwnedCount) {
  Own(0, 3);
  item_bClick(game);
  PointAt(0);
  EXPECT_EQ(0, game.state.sel_item);
  EXPECT_EQ(Sjis("持ち数：3コ"), screen.Caption(Control::about_l));
}

// A use takes one off the count and gives one hit point: 3 to 2 and 4 to 5, then 2 to 1 and 5 to
// 6. As some are left, the list is not refilled, which is why the selection survives for the
// second press.
TEST_F(ItemsTest, UsingOneOfSeveralKeepsTheListAndTheChoice) {
  Own(0, 3);
  hero().hp = 4;
  item_bClick(game);
  PointAt(0);
  screen.ClearLog();
  ok_bClick(game);

  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);  // shown at once, not typed
  EXPECT_EQ(Sjis("【herb】を使った!!\rHpが１回復した"), screen.Caption(Control::moji_l));
  EXPECT_EQ(Sjis("持ち数：2コ"), screen.Caption(Control::about_l));
  EXPECT_EQ(2, Count(0));
  EXPECT_EQ(5, hero().hp);
  EXPECT_EQ(0, screen.ListSelection());
  EXPECT_EQ(std::vector<std::string>{"herb"}, screen.list_lines);

  ok_bClick(game);  // the same item again, without pointing anew
  EXPECT_EQ(1, Count(0));
  EXPECT_EQ(6, hero().hp);
  EXPECT_EQ(365, hero().days_left);
}

TEST_F(ItemsTest, UsingTheLastOneRefillsTheListAndFurtherPressesOnlyClick) {
  Own(0, 1);
  Own(104, 2);
  item_bClick(game);
  PointAt(0);
  ok_bClick(game);

  EXPECT_EQ(std::vector<std::string>{"sword"}, screen.list_lines);
  EXPECT_EQ(-1, screen.ListSelection());
  EXPECT_EQ(-1, game.state.sel_item);
  // The label shows the count of the item just used, although the refill has already set sel_item
  // back to -1.
  EXPECT_EQ(Sjis("持ち数：0コ"), screen.Caption(Control::about_l));

  const int32_t hp = hero().hp;
  screen.ClearLog();
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(2, Count(104));
  EXPECT_EQ(hp, hero().hp);
}

TEST_F(ItemsTest, ASharedNameChoosesTheHigherNumberEvenWhenItIsNotOwned) {
  game.tables.item_names[100] = "herb";
  Own(0, 2);
  item_bClick(game);
  PointAt(0);
  EXPECT_EQ(100, game.state.sel_item);
  EXPECT_EQ(Sjis("持ち数：0コ"), screen.Caption(Control::about_l));

  // What is not owned cannot be used: no effect, no count below 0.
  screen.SetCaption(Control::moji_l, "before");
  screen.ClearLog();
  const int32_t hp = hero().hp;
  ok_bClick(game);
  EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log);
  EXPECT_EQ(0, Count(100));
  EXPECT_EQ(2, Count(0));
  EXPECT_EQ(hp, hero().hp);
  EXPECT_EQ("before", screen.Caption(Control::moji_l));
}

// A line left over from before a new game, or a count lowered behind the
// panel, names an item of count 0 or less: using it does nothing.
TEST_F(ItemsTest, AnItemOfNoCountOrLessDoesNothing) {
  for (const int32_t count : {0, -1, -2147483647 - 1}) {
    Own(0, 1);
    item_bClick(game);
    PointAt(0);
    Own(0, count);
    screen.SetCaption(Control::moji_l, "before");
    screen.SetCaption(Control::about_l, "about");
    screen.ClearLog();
    const int32_t hp = hero().hp;
    ok_bClick(game);
    EXPECT_EQ(std::vector<std::string>{"PlayWave 1.wav"}, screen.log) << count;
    EXPECT_EQ(count, Count(0));
    EXPECT_EQ(hp, hero().hp) << count;
    EXPECT_EQ("before", screen.Caption(Control::moji_l)) << count;
    EXPECT_EQ("about", screen.Caption(Control::about_l)) << count;
  }
}

// The use sets its message without choosing a colour. Red is put in after pointing, so finding it
// unchanged, with no Colour entry in the log, shows that the press left it alone.
TEST_F(ItemsTest, AUseKeepsTheColourOfThePreviousMessage) {
  Own(0, 1);
  item_bClick(game);
  PointAt(0);
  screen.message_colour = colour::kRed;
  ok_bClick(game);
  EXPECT_EQ(colour::kRed, screen.message_colour);
  EXPECT_TRUE(screen.Logged("Colour").empty());
}

}  // namespace
}  // namespace pelun3::testing
