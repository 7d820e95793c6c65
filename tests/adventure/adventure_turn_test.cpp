// The adventure turn: its frame around the event (refreshes, labels, colour,
// days, timed states, the category roll), the explorer's treasure, fever's
// forcing and the training offer, with the order of every draw pinned.
#include "adventure/adventure_turn.h"

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

class AdventureTurnTest : public testing::AdventureTest {
 protected:
  AdventureTurnTest() {
    game.tables.item_names[7] = Sjis("やくそう");
    game.tables.rare_names[7] = Sjis("りゅうのうろこ");
  }

  // The draws of a turn up to its category roll: the opening refresh's score
  // term, the Random(5) of the days and the Random(11).
  void ExpectOpening(int32_t category_roll, int32_t days_draw = 1) {
    ExpectScoreDraw();
    random.Expect(5, days_draw);
    random.Expect(11, category_roll);
  }

  // A dodged attack: an inner roll without draws of its own.
  void ExpectDodge() { random.Expect(19, 15); }

  // The training draw (no offer) and the closing refresh's score term.
  void ExpectClosing(int32_t training_draw = 1) {
    random.Expect(50, training_draw);
    ExpectScoreDraw();
  }
};

struct GroupRow {
  const char* name;
  int32_t category_roll;
  int32_t inner_range;
  int32_t inner_roll;
  std::vector<std::pair<int32_t, int32_t>> event_draws;
  const char* picture;
};

class TurnOfEachGroupTest : public AdventureTurnTest,
                            public ::testing::WithParamInterface<GroupRow> {};

TEST_P(TurnOfEachGroupTest, DrawsTheGroupsInnerRollAndRunsItsEvent) {
  const GroupRow& row = GetParam();
  ExpectOpening(row.category_roll);
  random.Expect(row.inner_range, row.inner_roll);
  for (const auto& [n, value] : row.event_draws) random.Expect(n, value);
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(screen.Logged("LoadPicture"), std::vector<std::string>{row.picture});
  EXPECT_EQ(tmy.days_left, 363);
  EXPECT_FALSE(screen.Visible(Control::tokkun_b));
}

INSTANTIATE_TEST_SUITE_P(Rows, TurnOfEachGroupTest,
                         ::testing::Values(GroupRow{"Fight", 0, 19, 15, {}, "teki.bmp"},
                                           GroupRow{"FightAtFive", 5, 19, 12, {{255, 7}}, "ex.bmp"},
                                           GroupRow{"HardTrap", 6, 2, 1, {}, "kara.bmp"},
                                           GroupRow{"Trap", 7, 2, 1, {{255, 7}}, "takara.bmp"},
                                           GroupRow{"TrapAtEight", 8, 2, 0, {}, "wana.bmp"},
                                           GroupRow{"Blessing", 9, 7, 6, {{5, 2}}, "enen.bmp"},
                                           GroupRow{"Wonder", 10, 9, 4, {}, "teki.bmp"}),
                         testing::RowName());

TEST_F(AdventureTurnTest, SetsWhiteAfterTheOpeningRefreshAndClosesWithAnother) {
  screen.SetMessageColour(colour::kRed);
  screen.ClearLog();
  ExpectOpening(0);
  ExpectDodge();
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(
      screen.log,
      (std::vector<std::string>{
          "Colour 255,255,255", "PlayWave teki.wav", "LoadPicture teki.bmp",
          "ShowText " + Sjis("敵が現れた!!\r敵の攻撃!!\rすばやく交わした!!\r経験値1かくとく！")}));
  EXPECT_TRUE(screen.Visible(Control::stage_l));
  EXPECT_TRUE(screen.Visible(Control::time_l));
  EXPECT_NE(screen.Caption(Control::state_l).find("exp:1/30"), std::string::npos)
      << "the closing refresh shows the event's change";
  EXPECT_EQ(screen.Caption(Control::time_l), Sjis("死ぬまで後:363日"));
}

struct DaysRow {
  int32_t draw;
  int32_t days_after;
};

class TurnDaysTest : public AdventureTurnTest, public ::testing::WithParamInterface<DaysRow> {};

TEST_P(TurnDaysTest, CostsTwoDaysOrOnOneDrawInFiveFour) {
  ExpectOpening(0, GetParam().draw);
  ExpectDodge();
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(tmy.days_left, GetParam().days_after);
}

INSTANTIATE_TEST_SUITE_P(Rows, TurnDaysTest,
                         ::testing::Values(DaysRow{0, 361}, DaysRow{1, 363}, DaysRow{4, 363}));

// The turn bounds no number: with the days gone it still presents its whole
// event, and the closing refresh fights the last battle.
TEST_F(AdventureTurnTest, ATurnThatUsesUpTheDaysEndsInTheLastBattle) {
  tmy.days_left = 3;
  ExpectOpening(10, 0);
  random.Expect(9, 2);  // nothing happens, another day goes
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(tmy.days_left, -2);
  EXPECT_EQ(screen.Logged("LoadPicture"), (std::vector<std::string>{"black.bmp", "boss2.bmp"}));
  EXPECT_EQ(tmy.hp, 0);
}

TEST_F(AdventureTurnTest, OffersTheTrainingOnOneDrawInFifty) {
  ExpectOpening(0);
  ExpectDodge();
  ExpectClosing(0);
  bouken_bClick(game);
  EXPECT_TRUE(screen.Visible(Control::tokkun_b));
}

struct TimedRow {
  const char* name;
  int32_t GameState::*state;
  int32_t before;
  int32_t after;
  int32_t state_draw;  // fever: 0 forces a fight; explorer: 1 gives no treasure
};

class TimedStateCountTest : public AdventureTurnTest,
                            public ::testing::WithParamInterface<TimedRow> {};

// fever and explorer draw their Random(2) only while they still run after
// the count.
TEST_P(TimedStateCountTest, CountsThePressesAndEndsAfterTen) {
  const TimedRow& row = GetParam();
  game.state.*row.state = row.before;
  ExpectOpening(0);
  if (row.after != 0) random.Expect(2, row.state_draw);
  ExpectDodge();
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(game.state.*row.state, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TimedStateCountTest,
    ::testing::Values(TimedRow{"FeverOff", &GameState::fever, 0, 0, 0},
                      TimedRow{"FeverStarted", &GameState::fever, 1, 2, 0},
                      TimedRow{"FeverLastForced", &GameState::fever, 9, 10, 0},
                      TimedRow{"FeverOver", &GameState::fever, 10, 0, 0},
                      TimedRow{"ExplorerOff", &GameState::explorer, 0, 0, 1},
                      TimedRow{"ExplorerStarted", &GameState::explorer, 1, 2, 1},
                      TimedRow{"ExplorerLastChance", &GameState::explorer, 9, 10, 1},
                      TimedRow{"ExplorerOver", &GameState::explorer, 10, 0, 1}),
    testing::RowName());

struct ForcedRow {
  const char* name;
  int32_t forcing_draw;
  int32_t inner_range;
  int32_t inner_roll;
  const char* picture;
};

class FeverForcingTest : public AdventureTurnTest,
                         public ::testing::WithParamInterface<ForcedRow> {};

// The category roll is drawn and thrown away: a wonder roll still gives a
// fight or a blessing.
TEST_P(FeverForcingTest, ForcesAFightOrABlessing) {
  game.state.fever = 3;
  ExpectOpening(10);
  random.Expect(2, GetParam().forcing_draw);
  random.Expect(GetParam().inner_range, GetParam().inner_roll);
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(screen.Logged("LoadPicture"), std::vector<std::string>{GetParam().picture});
}

INSTANTIATE_TEST_SUITE_P(Rows, FeverForcingTest,
                         ::testing::Values(ForcedRow{"Fight", 0, 19, 5, "hi.bmp"},
                                           ForcedRow{"Blessing", 1, 7, 0, "hokora.bmp"}),
                         testing::RowName());

// The treasure takes the place of the event and the training offer, and the
// turn refreshes exactly twice: two score draws and no Random(50).
TEST_F(AdventureTurnTest, TheExplorersTreasureEndsTheTurn) {
  game.state.explorer = 1;
  ExpectOpening(4);
  random.Expect(2, 0);
  random.Expect(255, 7);
  ExpectScoreDraw();
  bouken_bClick(game);
  EXPECT_EQ(screen.log, (std::vector<std::string>{
                            "Colour 255,255,255", "PlayWave takara.wav", "LoadPicture takara.bmp",
                            "ShowText " + Sjis("宝箱を発見した!!\r【やくそう】を手に入れた!!")}));
  EXPECT_EQ(tmy.item_count[7], 1);
  EXPECT_EQ(tmy.item_total, 1);
  EXPECT_FALSE(screen.Visible(Control::tokkun_b));
}

TEST_F(AdventureTurnTest, UnderFeverAndExplorerTheForcingComesBeforeTheTreasureDraw) {
  game.state.fever = 1;
  game.state.explorer = 1;
  ExpectOpening(7);
  random.Expect(2, 1);  // fever: a blessing
  random.Expect(2, 1);  // explorer: no treasure
  random.Expect(7, 1);
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(tmy.max_mp, 11);
}

// Each press counts the boost down by one before its refresh, which shows the
// tripled level while the boost lasts; a boost that is off stays at 0.
TEST_F(AdventureTurnTest, EachPressCountsTheBoostDownAndNeverBelowZero) {
  const struct {
    int32_t before;
    int32_t after;
    const char* shown;
  } rows[] = {{3, 2, "LV:12 "}, {2, 1, "LV:12 "}, {1, 0, "LV:4 "}, {0, 0, "LV:4 "}};
  tmy.lv = 4;
  for (const auto& row : rows) {
    SCOPED_TRACE("boost " + std::to_string(row.before));
    game.state.enen_boost = row.before;
    ExpectOpening(0);
    ExpectDodge();
    ExpectClosing();
    bouken_bClick(game);
    EXPECT_EQ(game.state.enen_boost, row.after);
    EXPECT_NE(screen.Caption(Control::state_l).find(row.shown), std::string::npos)
        << screen.Caption(Control::state_l);
  }
}

// En-En sets the boost after the press's own countdown, so the closing
// refresh already shows the tripled level.
TEST_F(AdventureTurnTest, EnEnsBoostShowsAtTheClosingRefresh) {
  tmy.lv = 2;
  ExpectOpening(9);
  random.Expect(7, 6);
  random.Expect(5, 0);
  ExpectClosing();
  bouken_bClick(game);
  EXPECT_EQ(game.state.enen_boost, 10);
  EXPECT_NE(screen.Caption(Control::state_l).find("LV:6 "), std::string::npos);
}

// A missing picture ends the turn: no message, no change of the event, no
// training draw and no closing refresh. What came before stays.
TEST_F(AdventureTurnTest, AMissingPictureEndsTheTurnWhereItIs) {
  screen.missing_pictures = {"teki.bmp"};
  ExpectOpening(0, 0);
  random.Expect(19, 0);
  EXPECT_THROW(bouken_bClick(game), GameError);
  EXPECT_TRUE(screen.ShownTexts().empty());
  EXPECT_EQ(tmy.exp, 0);
  EXPECT_EQ(tmy.gold, 0);
  EXPECT_EQ(tmy.days_left, 361);
  EXPECT_EQ(screen.Logged("PlayWave"), std::vector<std::string>{"teki.wav"});
}

}  // namespace
}  // namespace pelun3
