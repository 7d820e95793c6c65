// The status refresh: the display, the caps, level-up, death and revival, the
// end of a run, the record entry, the last battle, the counter caps and the
// title flags, each at its boundaries, with the order of the draws pinned.
#include "adventure/refresh_status.h"

#include <climits>

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

using testing::AdventureTest;

// Drives RefreshStatus on a scripted hero and checks what one refresh does, in its order: labels
// and gauges, level-up, the death check, the score, then the last battle. The fixture's game, tmy,
// screen and random are shared by the test and the code under test, so a test edits tmy, queues
// the draws, refreshes, and then reads the captions, the log or tmy itself. Draws are queued in
// the order the refresh takes them: Random(5) for a level-up, Random(6) for a death, then the
// score's. A revival ends the refresh before the score's draw.
const std::string& DeathText() { return Sjis("あなたは死んだ!!\rGAMEOVER"); }
// Even the winning text closes with the hero's death, of old age, which fits the hp of 0 that
// LastBattleTest expects after a victory as well.
const std::string& WinText() {
  return Sjis(
      "時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは勝利した!!\rレベルが急上昇した!!"
      "\rあなたは寿命で死んだ");
}
// Shares its first two lines with WinText; only the outcome differs, so a wrong verdict shows up
// as a different ShowText entry.
const std::string& LossText() {
  return Sjis("時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは負けた!!");
}

class RefreshStatusTest : public AdventureTest {
 protected:
  // The end of a run stops Timer2, so the timer's state stands for the run: still on after a
  // revival or a battle, off after a death that was not revived.
  bool RunInProgress() const { return screen.TimerOn(Timer::Timer2); }
};

// ---- The display -----------------------------------------------------------

TEST_F(RefreshStatusTest, ShowsTheNewGameInTwelveLinesJoinedByCr) {
  game.tables.map_names[0] = Sjis("はじまり");
  // A new hero scores nothing but the random term, so the 3 drawn here is the whole POINT shown
  // below.
  ExpectScoreDraw(3);
  RefreshStatus(game);
  EXPECT_EQ(screen.Caption(Control::state_l),
            Sjis("ﾕｱ･ｽﾃｰﾀｽ\rLV:1 exp:0/30\rHP:10/10\rMP:10/10\rSTR:0\rINT:0\rVIT:0\rADX:0\r\r"
                 "GOLD:0G\rITEM:0 レアITEM:0\r仲間:0人"));
  // The table holds only the bare name; the label adds the brackets and the ending.
  EXPECT_EQ(screen.Caption(Control::stage_l), Sjis("MAP【はじまりのほこら】"));
  EXPECT_EQ(screen.Caption(Control::time_l), Sjis("死ぬまで後:365日"));
  EXPECT_EQ(screen.Caption(Control::score_l), Sjis("POINT:3点"));
  EXPECT_EQ(screen.gauges[Control::hp_l].max, 10);
  EXPECT_EQ(screen.gauges[Control::mp_l].progress, 10);
  EXPECT_TRUE(screen.log.empty()) << "a quiet refresh presents nothing";
}

TEST_F(RefreshStatusTest, ShowsEveryNumberInPlainDecimal) {
  // Clears the whole hero first, so that a number left from the new game cannot pass for one set
  // here.
  tmy = {};
  tmy.lv = 4;
  tmy.exp = 17;
  tmy.hp = 3;
  tmy.max_hp = 25;
  tmy.mp = 0;
  tmy.max_mp = 12;
  tmy.stat_str = 1;
  tmy.stat_int = 22;
  tmy.stat_vit = 333;
  tmy.stat_adx = 4444;
  tmy.gold = 123456;
  tmy.item_count[0] = 2;
  // Items in the first and the last slot, 2 + 5 = 7, show that the ITEM total reaches both ends of
  // the array.
  tmy.item_count[255] = 5;
  tmy.rare = 8;
  tmy.nakama = 31;
  tmy.days_left = 200;
  // With the boost on, the level is shown tripled: lv 4 appears as LV:12.
  game.state.enen_boost = 1;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(screen.Caption(Control::state_l),
            Sjis("ﾕｱ･ｽﾃｰﾀｽ\rLV:12 exp:17/30\rHP:3/25\rMP:0/12\rSTR:1\rINT:22\rVIT:333\rADX:4444\r\r"
                 "GOLD:123456G\rITEM:7 レアITEM:8\r仲間:31人"));
}

TEST_F(RefreshStatusTest, ShowsNegativeDaysAndAMapBeyondTheTable) {
  // Days of -3 also set off the last battle in this refresh, but the labels are written before it.
  tmy.days_left = -3;
  // An index past the last name is held at 255: 300 shows the name of entry 255, where a wrap to 8
  // bits would pick entry 44.
  tmy.map_no = 300;
  game.tables.map_names[255] = Sjis("さいはて");
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(screen.Caption(Control::time_l), Sjis("死ぬまで後:-3日"));
  EXPECT_EQ(screen.Caption(Control::stage_l), Sjis("MAP【さいはてのほこら】"));
}

// The display shows the numbers as they stood when the refresh began; the
// caps after it show at the next refresh.
TEST_F(RefreshStatusTest, ShowsTheValuesBeforeTheirCaps) {
  tmy.hp = 15;
  tmy.mp = -2;
  tmy.item_count[4] = -3;
  ExpectScoreDraw();
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_NE(screen.Caption(Control::state_l).find("\rHP:15/10\rMP:-2/10\r"), std::string::npos);
  EXPECT_NE(screen.Caption(Control::state_l).find("\rITEM:-3 "), std::string::npos);
  // The gauge is given the uncapped 15 although max_hp is 10.
  EXPECT_EQ(screen.gauges[Control::hp_l].progress, 15);
  EXPECT_EQ(tmy.hp, 10);
  EXPECT_EQ(tmy.mp, 0);
  // The label showed the raw sum of -3; the stored total is held at 0.
  EXPECT_EQ(tmy.item_total, 0);
  RefreshStatus(game);
  EXPECT_NE(screen.Caption(Control::state_l).find("\rHP:10/10\rMP:0/10\r"), std::string::npos);
}

// The caps only lower a value here: mp 12 falls to 10, while hp 1 stays, since a refresh without a
// level-up does not heal.
TEST_F(RefreshStatusTest, CapsMpAtItsMaximumAndLeavesLowHpAlone) {
  tmy.mp = 12;
  tmy.hp = 1;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.mp, 10);
  EXPECT_EQ(tmy.hp, 1);
}

TEST_F(RefreshStatusTest, Timer2TimerIsARefresh) {
  tmy.gold = 7;
  ExpectScoreDraw();
  // Calls the handler directly instead of waiting for the timer to fire; the gold in the caption
  // shows that a refresh took place.
  Timer2Timer(game);
  EXPECT_NE(screen.Caption(Control::state_l).find("\rGOLD:7G\r"), std::string::npos);
}

// ---- Level-up --------------------------------------------------------------

struct ExpRow {
  int32_t exp;
  // Whether a level-up, and with it the extra Random(5), is expected.
  bool levels_up;
};

class LevelUpBoundaryTest : public RefreshStatusTest,
                            public ::testing::WithParamInterface<ExpRow> {};

// With 75 experience the hero still gains one level, not two, and keeps 0, not 45.
TEST_P(LevelUpBoundaryTest, ALevelAtThirtyExperienceAndTheRestIsLost) {
  tmy.exp = GetParam().exp;
  // Random(5) is drawn only for a level-up and comes before the score's draw, so it has to be
  // queued first.
  if (GetParam().levels_up) random.Expect(5, 0);
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.lv, GetParam().levels_up ? 2 : 1);
  EXPECT_EQ(tmy.exp, GetParam().levels_up ? 0 : GetParam().exp);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelUpBoundaryTest,
                         ::testing::Values(ExpRow{29, false}, ExpRow{30, true}, ExpRow{75, true}));

struct LevelUpRow {
  // The result of Random(5), 0 to 4, which picks the message and the statistic.
  int32_t draw;
  const char* extra_line;  // UTF-8, empty for none
  // The statistic that rises by 1, or null for the draw that raises none.
  int32_t Tmy::*statistic;
};

class LevelUpTableTest : public RefreshStatusTest,
                         public ::testing::WithParamInterface<LevelUpRow> {};

TEST_P(LevelUpTableTest, TypesTheMessageOfTheDrawnRowAndRaisesItsStatistic) {
  const LevelUpRow& row = GetParam();
  tmy.exp = 30;
  tmy.hp = 3;
  tmy.mp = 1;
  // Starts from a copy of the hero, so that the numbers a level-up must leave alone are compared
  // too.
  Tmy expected = tmy;
  expected.lv = 2;
  expected.exp = 0;
  // Both maxima go from 10 to 11, and hp and mp are filled to the new maximum from 3 and 1.
  expected.max_hp = expected.hp = 11;
  expected.max_mp = expected.mp = 11;
  if (row.statistic != nullptr) expected.*row.statistic = 1;
  random.Expect(5, row.draw);
  ExpectScoreDraw();
  RefreshStatus(game);
  std::string message = Sjis("なんとレベルアップした!!\r最大Hpと最大Mpが1ずつあがった!");
  // The extra line is joined by one \r; a draw of 0 leaves neither the line nor a trailing \r.
  if (*row.extra_line != '\0') message += "\r" + Sjis(row.extra_line);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"Colour 255,255,255", "PlayWave lv.wav",
                                                  "LoadPicture lvup.bmp", "ShowText " + message}));
  testing::ExpectSameNumbers(expected, tmy);
}

// The draws follow their own order, strength, vitality, agility, intelligence, which is not the
// STR, INT, VIT, ADX order of the display.
INSTANTIATE_TEST_SUITE_P(Rows, LevelUpTableTest,
                         ::testing::Values(LevelUpRow{0, "", nullptr},
                                           LevelUpRow{1, "攻撃力が1上がった!!", &Tmy::stat_str},
                                           LevelUpRow{2, "防御力が1上がった!!", &Tmy::stat_vit},
                                           LevelUpRow{3, "素早さが1上がった!!", &Tmy::stat_adx},
                                           LevelUpRow{4, "魔力が1上がった!!", &Tmy::stat_int}));

// The level-up runs before the death check: hp goes from -4 to 11, so no Random(6) is queued.
TEST_F(RefreshStatusTest, ALevelUpHealsAHeroWhoWouldHaveDied) {
  tmy.exp = 30;
  tmy.hp = -4;
  random.Expect(5, 0);
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.hp, 11);
  EXPECT_TRUE(RunInProgress());
}

// The score is worked out after the level-up, hence 1039 points where an unchanged new hero would
// have only the random term.
TEST_F(RefreshStatusTest, TheScoreCountsTheLevelJustGained) {
  tmy.exp = 30;
  random.Expect(5, 0);
  ExpectScoreDraw();
  RefreshStatus(game);
  // One level, one more max_hp and max_mp, hp and mp healed to 11.
  EXPECT_EQ(game.state.score, 1000 + 10 + 9 + 10 + 10);
}

// ---- Death, revival and the end of the run ---------------------------------

struct HpRow {
  int32_t hp;
  bool dies;
};

class DeathBoundaryTest : public RefreshStatusTest, public ::testing::WithParamInterface<HpRow> {};

TEST_P(DeathBoundaryTest, DeathAtZeroHpOrLess) {
  tmy.hp = GetParam().hp;
  // A draw of 1 brings no revival, so a death here ends the run and the timer tells the rows
  // apart. With hp 1 no Random(6) is taken at all.
  if (GetParam().dies) random.Expect(6, 1);
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(RunInProgress(), !GetParam().dies);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeathBoundaryTest,
                         ::testing::Values(HpRow{1, false}, HpRow{0, true}, HpRow{-1, true}));

TEST_F(RefreshStatusTest, AnUnrevivedDeathEndsTheRun) {
  tmy.hp = 0;
  // Of the six results only 0 revives; 5 is the top of the range, and 1 to 4 are used by other
  // tests here.
  random.Expect(6, 5);
  ExpectScoreDraw();
  RefreshStatus(game);
  // The log is compared in order: die.wav comes after its text, whereas lv.wav and boss.wav come
  // before theirs.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"Colour 255,0,0", "LoadPicture die.bmp",
                                                  "ShowText " + DeathText(), "PlayWave die.wav"}));
  EXPECT_FALSE(screen.TimerOn(Timer::Timer2));
  EXPECT_FALSE(screen.TimerOn(Timer::Timer1));
  // These five controls are disabled together when the run ends.
  for (Control c :
       {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b, Control::shop_b}) {
    EXPECT_FALSE(screen.Enabled(c));
  }
  EXPECT_TRUE(screen.Enabled(Control::re));
  EXPECT_FALSE(screen.Visible(Control::entry_box)) << "a score of 0 is no new best";
}

struct RevivalRow {
  int32_t max_hp;
  // max_hp / 10 + 1, with the division rounded toward zero.
  int32_t revived_hp;
};

class RevivalTest : public RefreshStatusTest, public ::testing::WithParamInterface<RevivalRow> {};

// A revival changes hp and angel_count and nothing else, and ends the refresh
// before the score: its only draw is the Random(6).
TEST_P(RevivalTest, RevivesWithATenthOfMaxHpPlusOne) {
  tmy.max_hp = GetParam().max_hp;
  // The hp of -7 has no part in the result: a revival sets hp and does not add to it.
  tmy.hp = -7;
  tmy.days_left = 0;  // no last battle in a refresh that revives
  // A marker that the hero's numbers do not give; finding it unchanged at the end shows that the
  // score was not worked out again.
  game.state.score = 1234;
  Tmy expected = tmy;
  expected.hp = GetParam().revived_hp;
  expected.achievements.angel_count = 1;
  random.Expect(6, 0);
  RefreshStatus(game);
  EXPECT_EQ(
      screen.log,
      (std::vector<std::string>{
          "Colour 255,0,0", "LoadPicture die.bmp", "ShowText " + DeathText(), "PlayWave die.wav",
          "ShowText " + Sjis("・・・・・・・・・・・・・・・・・・・・・・・・"),
          "Colour 0,255,255", "LoadPicture angel.bmp",
          "ShowText " + Sjis("・・・・・なんとアナタは聖ペテロの力によって復活した!!")}));
  testing::ExpectSameNumbers(expected, tmy);
  EXPECT_EQ(game.state.score, 1234);
  EXPECT_TRUE(RunInProgress());
}

// 19 / 10 + 1 gives 2 and 20 / 10 + 1 gives 3. INT32_MAX gives 214748364 + 1. INT32_MIN gives
// -214748364 + 1, because the remainder is dropped toward zero; rounding down would give one less.
INSTANTIATE_TEST_SUITE_P(Rows, RevivalTest,
                         ::testing::Values(RevivalRow{10, 2}, RevivalRow{19, 2}, RevivalRow{20, 3},
                                           RevivalRow{INT32_MAX, 214748365},
                                           RevivalRow{INT32_MIN, -214748363}));

// ---- The record entry ------------------------------------------------------

struct RecordRow {
  const char* name;
  int32_t hi_score;
  bool opens;
};

class RecordEntryTest : public RefreshStatusTest,
                        public ::testing::WithParamInterface<RecordRow> {};

// A dead hero with 1000 gold: 5000 for the gold, -100 for hp 0, plus the term.
TEST_P(RecordEntryTest, OpensOnlyForAScoreAboveTheBest) {
  tmy.gold = 1000;
  tmy.hp = 0;
  tmy.hi_score = GetParam().hi_score;
  // Any draw but 0 serves here; a revival would end the refresh before the score, and no entry
  // could open.
  random.Expect(6, 1);
  ExpectScoreDraw(5);
  RefreshStatus(game);
  EXPECT_EQ(game.state.score, 4905);
  EXPECT_EQ(screen.Visible(Control::entry_box), GetParam().opens);
  // The two are expected to exclude each other: re is disabled exactly when the entry box is open.
  EXPECT_EQ(screen.Enabled(Control::re), !GetParam().opens);
}

// The score is 4905 in both rows, so the comparison is strict: a best of 4904 is beaten, an equal
// one is not.
INSTANTIATE_TEST_SUITE_P(Rows, RecordEntryTest,
                         ::testing::Values(RecordRow{"OnePointAbove", 4904, true},
                                           RecordRow{"Equal", 4905, false}),
                         testing::RowName());

// The living hero's 5000 points beat the best of 0, yet the entry opens only when the run has
// ended.
TEST_F(RefreshStatusTest, ANewBestDuringTheRunOpensNothing) {
  tmy.gold = 1000;
  tmy.hi_score = 0;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_FALSE(screen.Visible(Control::entry_box));
  EXPECT_TRUE(screen.Enabled(Control::re));
}

// ---- The last battle -------------------------------------------------------

struct BattleRow {
  const char* name;
  int32_t days_left;
  // The other statistics stay at their starting 0, so strength alone decides these rows: 10 wins
  // and 9 loses.
  int32_t stat_str;
  bool battle;
  // Read only in rows where the battle takes place.
  bool won;
};

class LastBattleTest : public RefreshStatusTest, public ::testing::WithParamInterface<BattleRow> {};

TEST_P(LastBattleTest, FoughtWhenTheDaysAreUsedUp) {
  const BattleRow& row = GetParam();
  tmy.days_left = row.days_left;
  tmy.stat_str = row.stat_str;
  ExpectScoreDraw();
  RefreshStatus(game);
  // With a day left nothing is presented and hp keeps its 10, so the checks after this block do
  // not apply.
  if (!row.battle) {
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(tmy.hp, 10);
    return;
  }
  EXPECT_EQ(screen.log, (std::vector<std::string>{
                            "PlayWave boss.wav", "LoadPicture boss2.bmp", "Colour 255,0,0",
                            "ShowText " + (row.won ? WinText() : LossText())}));
  // A victory adds five levels at once, 1 to 6; a defeat adds none.
  EXPECT_EQ(tmy.lv, row.won ? 6 : 1);
  EXPECT_EQ(tmy.hp, 0);
  // The days are not reset, so the condition for the battle still holds at the next refresh, which
  // the tests of repeated battles below depend on.
  EXPECT_EQ(tmy.days_left, row.days_left);
  EXPECT_TRUE(RunInProgress()) << "the death is found by the next refresh";
}

INSTANTIATE_TEST_SUITE_P(Rows, LastBattleTest,
                         ::testing::Values(BattleRow{"OneDayLeft", 1, 10, false, false},
                                           BattleRow{"NoDayLeftStrong", 0, 10, true, true},
                                           BattleRow{"NoDayLeftWeak", 0, 9, true, false},
                                           BattleRow{"DaysOverdrawn", -3, 30, true, true}),
                         testing::RowName());

// After the battle the next refresh finds the dead hero; when the death ends
// the run, the battle is fought once more in that refresh, after the score,
// and the screen ends on it.
TEST_F(RefreshStatusTest, TheEndOfTheDaysRefreshByRefresh) {
  tmy.days_left = 0;
  tmy.stat_str = 10;
  ExpectScoreDraw();
  RefreshStatus(game);
  ASSERT_EQ(tmy.lv, 6);
  // Drops the first battle's entries, so that the exact comparison below covers the second refresh
  // alone.
  screen.ClearLog();

  random.Expect(6, 2);
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"Colour 255,0,0", "LoadPicture die.bmp",
                                                  "ShowText " + DeathText(), "PlayWave die.wav",
                                                  "PlayWave boss.wav", "LoadPicture boss2.bmp",
                                                  "Colour 255,0,0", "ShowText " + WinText()}));
  EXPECT_FALSE(RunInProgress());
  // The second victory adds five more levels, 6 to 11: unlike a revival, a final death does not
  // end the refresh before the battle.
  EXPECT_EQ(tmy.lv, 11);
  // The score counts the levels of the first battle, not those of the second:
  // 365 days lived, lv 6, hp 0, 10 strength.
  EXPECT_EQ(game.state.score, 3650 + 5000 - 100 + 2000);
}

TEST_F(RefreshStatusTest, ARevivedHeroFightsTheLastBattleAgain) {
  tmy.days_left = 0;
  tmy.stat_str = 10;
  tmy.hp = 0;
  random.Expect(6, 0);
  // Revives with hp 2, which is 10 / 10 + 1. No score draw is queued, because this refresh ends at
  // the revival.
  RefreshStatus(game);
  EXPECT_EQ(tmy.lv, 1) << "no battle in the refresh that revives";
  ExpectScoreDraw();
  // days_left is still 0, so this refresh fights the battle and takes hp from 2 back to 0.
  RefreshStatus(game);
  EXPECT_EQ(tmy.lv, 6);
  EXPECT_EQ(tmy.hp, 0);
}

TEST_F(RefreshStatusTest, ADeathWithDaysLeftEndsOnTheDeathPicture) {
  tmy.hp = -2;
  // Days in hand keep the battle from following the death; with 0 its picture and text would come
  // last.
  tmy.days_left = 5;
  random.Expect(6, 4);
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(screen.Logged("LoadPicture"), std::vector<std::string>{"die.bmp"});
  ASSERT_FALSE(screen.ShownTexts().empty());
  EXPECT_EQ(screen.ShownTexts().back(), DeathText());
}

// ---- Draw order ------------------------------------------------------------

TEST_F(RefreshStatusTest, DrawsLevelUpThenDeathThenScoreAcrossRefreshes) {
  tmy.exp = 30;
  random.Expect(5, 2);
  ExpectScoreDraw(1);
  RefreshStatus(game);

  // exp is back at 0 after the level-up, so the next two refreshes take no Random(5).
  tmy.hp = 0;
  random.Expect(6, 0);  // revived: no score draw
  RefreshStatus(game);

  tmy.hp = -1;
  random.Expect(6, 3);
  ExpectScoreDraw(8);
  RefreshStatus(game);
  // No queued draw is left over, so none of the expected steps was skipped.
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_FALSE(RunInProgress());
}

// ---- Counter caps and title flags ------------------------------------------

TEST_F(RefreshStatusTest, CapsTheThreeCountersAt99) {
  tmy.achievements.fuwa_count = 100;
  tmy.achievements.enen_count = 99;
  tmy.achievements.angel_count = 5000;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.achievements.fuwa_count, 99);
  EXPECT_EQ(tmy.achievements.enen_count, 99);
  EXPECT_EQ(tmy.achievements.angel_count, 99);
}

struct FlagRow {
  const char* name;
  int32_t Tmy::*value;
  // The highest value that does not yet raise the flag.
  int32_t limit;
  int32_t Achievements::*flag;
};

class TitleFlagTest : public RefreshStatusTest, public ::testing::WithParamInterface<FlagRow> {};

// The three refreshes run on the same game, so the flag raised by the second is the one the third
// must keep.
TEST_P(TitleFlagTest, RaisedAboveItsLimitAndKeptWhenTheValueDrops) {
  const FlagRow& row = GetParam();
  tmy.*row.value = row.limit;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.achievements.*row.flag, 0);

  tmy.*row.value = row.limit + 1;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.achievements.*row.flag, 1);

  // The value is now below the limit, but the flag is not worked out afresh from it: once raised
  // it stays 1.
  tmy.*row.value = 0;
  ExpectScoreDraw();
  RefreshStatus(game);
  EXPECT_EQ(tmy.achievements.*row.flag, 1);
}

// The limits are exclusive: strength raises its flag at 21, companions at 31, and gold at 10000,
// not 9999.
INSTANTIATE_TEST_SUITE_P(
    Rows, TitleFlagTest,
    ::testing::Values(FlagRow{"SwordMaster", &Tmy::stat_str, 20, &Achievements::sword_master},
                      FlagRow{"MagicMaster", &Tmy::stat_int, 20, &Achievements::magic_master},
                      FlagRow{"SpeedCat", &Tmy::stat_adx, 20, &Achievements::speed_cat},
                      FlagRow{"TreasureHunter", &Tmy::rare, 30, &Achievements::treasure_hunter},
                      FlagRow{"HeroTitle", &Tmy::nakama, 30, &Achievements::hero_title},
                      FlagRow{"GoldKing", &Tmy::gold, 9999, &Achievements::gold_king}),
    testing::RowName());

}  // namespace
}  // namespace pelun3
