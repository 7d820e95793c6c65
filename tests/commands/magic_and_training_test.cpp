// Healing magic and training: the boundaries of their costs, the amount
// healed, the fourteen training draws and the training offer.
#include "commands/magic_and_training.h"

#include <gtest/gtest.h>

#include "command_test.h"
#include "state/sjis.h"

namespace pelun3::testing {
namespace {

using MagicTest = CommandTest;

// The spell costs 2 MP and 2 days, so 365 days become 363. A new hero has stat_int 0 and heals 0 +
// 2, which takes hp from 3 to 5.
TEST_F(MagicTest, TwoMpAreEnoughOneIsRefused) {
  StartRun();
  hero().hp = 3;
  hero().mp = 2;
  ExpectRefresh();
  magic_bClick(game);
  EXPECT_EQ(0, hero().mp);
  EXPECT_EQ(5, hero().hp);
  EXPECT_EQ(363, hero().days_left);

  screen.ClearLog();
  hero().mp = 1;
  magic_bClick(game);  // a refusal calls no refresh, so no draw
  EXPECT_EQ(
      (std::vector<std::string>{"Colour 255,255,255", "ShowText " + Sjis("MPが足りない！！")}),
      screen.log);
  EXPECT_EQ(1, hero().mp);
  EXPECT_EQ(5, hero().hp);
  EXPECT_EQ(363, hero().days_left);
}

// The starting hp of 1 leaves room for the larger heal: 1 + 5 + 2 = 8 stays under the max_hp of
// 10, so the cap of the refresh cannot hide a wrong amount.
TEST_F(MagicTest, HealsIntPlusTwoAndSaysSo) {
  for (int32_t intelligence : {0, 5}) {
    StartRun();
    hero().hp = 1;
    hero().stat_int = intelligence;
    ExpectRefresh();
    magic_bClick(game);
    const std::string healed = std::to_string(intelligence + 2);
    // Guards the slice below, which would run past the end of a shorter log. Entries after the
    // third are left unchecked.
    ASSERT_GE(screen.log.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"Colour 255,255,255", "PlayWave hp.wav",
                                        "ShowText " + Sjis("HPが") + healed + Sjis("回復した!!")}),
              std::vector<std::string>(screen.log.begin(), screen.log.begin() + 3));
    EXPECT_EQ(1 + intelligence + 2, hero().hp);
  }
}

TEST_F(MagicTest, AtFullHpStillCostsAndNamesTheWholeAmount) {
  StartRun();
  hero().stat_int = 5;
  ExpectRefresh();
  magic_bClick(game);
  EXPECT_EQ(std::vector<std::string>{Sjis("HPが7回復した!!")}, screen.ShownTexts());
  EXPECT_EQ(8, hero().mp);
  EXPECT_EQ(363, hero().days_left);
  EXPECT_EQ(10, hero().hp);  // the refresh caps it at max_hp
}

// A new game leaves the training offer as it was, so the set-up shows the button itself; the tests
// can then tell a refusal, which keeps it, from a paid training, which hides it.
class TrainingTest : public CommandTest {
 protected:
  void SetUp() override {
    StartRun();
    screen.SetVisible(Control::tokkun_b, true);
  }
};

// No draw is scripted for the refusal, as it must come before any randomness. The paid training
// takes all 20 gold and 7 days, 365 to 358; draw 10 changes no stat.
TEST_F(TrainingTest, TwentyGoldAreEnoughNineteenAreRefused) {
  hero().gold = 19;
  tokkun_bClick(game);
  EXPECT_EQ(
      (std::vector<std::string>{"Colour 255,255,255", "ShowText " + Sjis("お金が足りない!!")}),
      screen.log);
  EXPECT_EQ(19, hero().gold);
  EXPECT_EQ(365, hero().days_left);
  EXPECT_TRUE(screen.Visible(Control::tokkun_b));

  hero().gold = 20;
  random.Expect(14, 10);
  ExpectRefresh();
  tokkun_bClick(game);
  EXPECT_EQ(0, hero().gold);
  EXPECT_EQ(358, hero().days_left);
  EXPECT_FALSE(screen.Visible(Control::tokkun_b));
}

// The pointer to member lets one loop check every gain, whichever field it lands in.
struct TrainingRow {
  int32_t draw;
  const char* gain;
  int32_t Tmy::*field;  // nullptr: nothing changes
  int32_t amount;
};

// Random(14) yields 0 to 13. Draws 4 and 9 bound the range that gives one experience, 10 and 12
// the range that gives nothing, and 13 stands alone with three.
TEST_F(TrainingTest, EachDrawGivesItsRowAfterItsMessage) {
  const TrainingRow rows[] = {
      {0, "最大HPが1増えた!!", &Tmy::max_hp, 1},    {1, "最大MPが1増えた!!", &Tmy::max_mp, 1},
      {2, "攻撃力が1増えた!!", &Tmy::stat_str, 1},  {3, "魔力が1増えた!!", &Tmy::stat_int, 1},
      {4, "経験値が1増えた", &Tmy::exp, 1},         {9, "経験値が1増えた", &Tmy::exp, 1},
      {10, "強くなったような気がする", nullptr, 0}, {12, "強くなったような気がする", nullptr, 0},
      {13, "経験値が3増えた", &Tmy::exp, 3},
  };
  for (const TrainingRow& row : rows) {
    SCOPED_TRACE(row.draw);
    // Restarting for each row puts the stats and days back. It also sets gold to 0, so the 25 must
    // be given afterwards.
    StartRun();
    hero().gold = 25;
    const Tmy before = hero();
    // The scripted draws follow the order of the calls: the training draw first, then the score
    // draw of the closing refresh.
    random.Expect(14, row.draw);
    ExpectRefresh();
    tokkun_bClick(game);

    const std::string message = Sjis(std::string("１週間、特訓した!!\r") + row.gain);
    ASSERT_GE(screen.log.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"Colour 255,255,255", "PlayWave zemuri.wav",
                                        "LoadPicture tokkun.bmp", "ShowText " + message}),
              std::vector<std::string>(screen.log.begin(), screen.log.begin() + 4));
    // All five fields are compared, not just the row's own, so a gain in the wrong place fails.
    // With a null field no comparison matches and every field must be unchanged.
    for (int32_t Tmy::*field :
         {&Tmy::max_hp, &Tmy::max_mp, &Tmy::stat_str, &Tmy::stat_int, &Tmy::exp}) {
      EXPECT_EQ(before.*field + (field == row.field ? row.amount : 0), hero().*field);
    }
    EXPECT_EQ(5, hero().gold);
    EXPECT_EQ(358, hero().days_left);
  }
}

TEST_F(TrainingTest, ExperienceReachingThirtyLevelsUpInTheRefresh) {
  hero().gold = 20;
  // Draw 13 adds 3, and 27 + 3 is exactly the 30 needed. The level-up draw falls between the
  // training draw and the score draw, so it is scripted between them.
  hero().exp = 27;
  random.Expect(14, 13);
  random.Expect(5, 0);  // the level-up draw of the refresh
  ExpectRefresh();
  tokkun_bClick(game);
  EXPECT_EQ(2, hero().lv);
  EXPECT_EQ(0, hero().exp);
}

}  // namespace
}  // namespace pelun3::testing
