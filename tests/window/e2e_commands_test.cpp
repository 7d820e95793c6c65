// A run played with the healing magic, the shop and the items, ended with a new
// best score whose name is typed into the entry: the record file and the
// results sheet then hold that name and that score.
#include <QLineEdit>
#include <QPushButton>

#include "adventure/score.h"
#include "e2e_fixture.h"

namespace pelun3::testing {
namespace {

using Commands = EndToEnd;

// The herb is the shop's first good, item 100, for 15 gold.
constexpr size_t kHerb = 100;

TEST_F(Commands, MagicShopAndItemsThenTheNameOfTheNewBestReachesTheFiles) {
  WriteBestScore(-1);
  OpenWindow();
  Click("re");
  const Tmy& hero = form->game().state.tmy;

  Click("magic_b");
  EXPECT_EQ(LabelText("moji_l"), QString::fromUtf8("HPが2回復した!!"));
  EXPECT_EQ(hero.mp, 8);
  EXPECT_EQ(hero.days_left, 363);

  // The hero has found some gold on the way.
  form->game().state.tmy.gold = 40;
  Click("shop_b");
  ASSERT_TRUE(Find("listbox")->isVisible());
  EXPECT_EQ(hero.days_left, 358);
  EXPECT_EQ(ShownPicture(), "store.bmp");
  EXPECT_FALSE(Find("bouken_b")->isEnabled());
  ClickListLine(0);
  EXPECT_EQ(LabelText("about_l"), QString::fromUtf8("値段：15GOLD\n持ち数：0コ"));
  Click("ok_b");
  EXPECT_EQ(LabelText("moji_l"), QString::fromUtf8("【やくそう】を買った!!"));
  EXPECT_EQ(hero.gold, 25);
  EXPECT_EQ(hero.item_count[kHerb], 1);

  Click("item_b");
  EXPECT_EQ(Find<QPushButton>("ok_b")->text(), QString::fromUtf8("使う"));
  ASSERT_EQ(form->ListCount(), 1);
  ClickListLine(0);
  EXPECT_EQ(LabelText("about_l"), QString::fromUtf8("持ち数：1コ"));
  Click("ok_b");
  EXPECT_EQ(LabelText("moji_l"), QString::fromUtf8("【やくそう】を使った!!\nHpが１回復した"));
  EXPECT_EQ(hero.item_count[kHerb], 0);
  EXPECT_EQ(form->ListCount(), 0) << "the used-up herb leaves the list";

  Click("Button1");
  EXPECT_FALSE(Find("listbox")->isVisible());
  EXPECT_TRUE(Find("bouken_b")->isEnabled());
  EXPECT_TRUE(answerer->boxes.empty());

  // The last battle, and no revival.
  random.Script(6, {1});
  form->game().state.tmy.days_left = 0;
  ASSERT_TRUE(WaitForTheEndOfTheRun());
  ASSERT_TRUE(Find("entry_box")->isVisible());
  const int32_t score = form->game().state.score;
  const QString score_label = LabelText("score_l");
  EXPECT_EQ(score_label, Shown(ScoreLabel(score)));

  TypeName(QString::fromUtf8("ペルン"));
  EXPECT_EQ(Find<QLineEdit>("entry_l")->text(), QString::fromUtf8("ペルン"));
  Click("Button2");
  EXPECT_TRUE(answerer->boxes.empty());
  EXPECT_FALSE(Find("entry_box")->isVisible());
  EXPECT_TRUE(Find("re")->isEnabled());

  const QStringList record = FileLines(folder.Data("my.dat"));
  ASSERT_GE(record.size(), 18);
  EXPECT_EQ(record[0], QString::fromUtf8("ペルン"));
  EXPECT_EQ(record[17], QString::number(score)) << "the best score";
  const QStringList sheet = FileLines(folder.Path() / "結果.txt");
  ASSERT_GE(sheet.size(), 7);
  EXPECT_EQ(sheet[1], QString::fromUtf8("名前：ペルンさん"));
  EXPECT_EQ(sheet[6], score_label);
}

}  // namespace
}  // namespace pelun3::testing
