// The score: the weights of the hero's numbers, the clamp at 0 and the cap at
// 999999, the labels, the gauge, and the 億/万 grouping.
#include "adventure/score.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "adventure/refresh_status.h"
#include "state/hero_start.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

using testing::AdventureTest;

// Tests the score in three layers: FormatScore turns a number into grouped text, WeightedScore
// sums the hero's numbers and a given random term in 32 bits, and ShowScore draws that term, then
// stores and shows the result. The first two are called directly, on a value or on a GameState
// prepared by PutHeroAtStart; ShowScore needs the adventure fixture for its screen and its
// scripted draws. WeightedScore returns negative and very large sums as they are, while the clamp
// and the cap show only in the results of ShowScore.
struct FormatRow {
  int32_t value;
  const char* text;  // UTF-8
};

class FormatScoreTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatScoreTest, GroupsByTenThousands) {
  EXPECT_EQ(FormatScore(GetParam().value), Sjis(GetParam().text));
}

// Groups after the leading one keep their zeros: 10005 splits into 1 and 0005, and 100000000 keeps
// its empty middle group as 0000. INT32_MIN matters because its magnitude, 2147483648, does not
// fit in an int32_t, so the sign cannot be removed by a plain negation in that type.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatScoreTest,
    ::testing::Values(FormatRow{0, "0"}, FormatRow{9999, "9999"}, FormatRow{10000, "1万0000"},
                      FormatRow{10005, "1万0005"}, FormatRow{123456, "12万3456"},
                      FormatRow{999999, "99万9999"}, FormatRow{100000000, "1億0000万0000"},
                      FormatRow{100001234, "1億0000万1234"}, FormatRow{123456789, "1億2345万6789"},
                      FormatRow{INT32_MAX, "21億4748万3647"},
                      // A best score read from the record may be negative; the
                      // minus stays in front of the leading group, however long.
                      FormatRow{-5, "-5"}, FormatRow{-1234, "-1234"}, FormatRow{-12345, "-1万2345"},
                      FormatRow{-99999999, "-9999万9999"}, FormatRow{-123456789, "-1億2345万6789"},
                      FormatRow{INT32_MIN, "-21億4748万3648"}));

struct WeightRow {
  const char* name;
  // Applied on top of the starting values, so a row names only what differs from a new game.
  std::function<void(GameState&)> change;
  int32_t points;
};

class ScoreWeightTest : public ::testing::TestWithParam<WeightRow> {};

// Every value counts from where a new game puts it, so the starting values
// score nothing but the random term, and one step of a value scores its weight.
TEST_P(ScoreWeightTest, OneStepFromTheNewGameScoresTheWeight) {
  GameState state;
  // Sets the values the weights are measured from, such as 365 days and hp 10, so it has to come
  // before the row's change.
  PutHeroAtStart(state);
  GetParam().change(state);
  EXPECT_EQ(WeightedScore(state, 0), GetParam().points);
  // The random term is added as it is, without a weight.
  EXPECT_EQ(WeightedScore(state, 9), GetParam().points + 9);
}

// Days count downward: 364 left means one day lived, 10 points. The boost triples the level before
// the starting level is taken off: lv 1 counts as 3, and (3 - 1) × 1000 = 2000. DeadFarBelowZero
// is (-1000 - 10) × 10 = -10100, which stays negative at this layer.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScoreWeightTest,
    ::testing::Values(WeightRow{"NewGame", [](GameState&) {}, 0},
                      WeightRow{"DayLived", [](GameState& s) { s.tmy.days_left = 364; }, 10},
                      WeightRow{"Companion", [](GameState& s) { s.tmy.nakama = 1; }, 400},
                      WeightRow{"Hp", [](GameState& s) { s.tmy.hp = 11; }, 10},
                      WeightRow{"Mp", [](GameState& s) { s.tmy.mp = 11; }, 10},
                      WeightRow{"Level", [](GameState& s) { s.tmy.lv = 2; }, 1000},
                      WeightRow{"BoostedLevel", [](GameState& s) { s.enen_boost = 1; }, 2000},
                      WeightRow{"BoostedSecondLevel",
                                [](GameState& s) {
                                  // A boost of 10 triples the level just as 1 does: lv 2 counts as
                                  // 6, and (6 - 1) × 1000 = 5000.
                                  s.enen_boost = 10;
                                  s.tmy.lv = 2;
                                },
                                5000},
                      WeightRow{"MaxHp", [](GameState& s) { s.tmy.max_hp = 11; }, 10},
                      WeightRow{"MaxMp", [](GameState& s) { s.tmy.max_mp = 11; }, 9},
                      WeightRow{"Strength", [](GameState& s) { s.tmy.stat_str = 1; }, 200},
                      WeightRow{"Vitality", [](GameState& s) { s.tmy.stat_vit = 1; }, 150},
                      WeightRow{"Intelligence", [](GameState& s) { s.tmy.stat_int = 1; }, 150},
                      WeightRow{"Agility", [](GameState& s) { s.tmy.stat_adx = 1; }, 200},
                      WeightRow{"Item", [](GameState& s) { s.tmy.item_total = 1; }, 20},
                      WeightRow{"RareItem", [](GameState& s) { s.tmy.rare = 1; }, 500},
                      WeightRow{"Gold", [](GameState& s) { s.tmy.gold = 1; }, 5},
                      WeightRow{"Map", [](GameState& s) { s.tmy.map_no = 1; }, 300},
                      WeightRow{"DeadFarBelowZero", [](GameState& s) { s.tmy.hp = -1000; },
                                -10100}),
    testing::RowName());

// A gold far beyond any run wraps round like every game number instead of
// overflowing: 5 × 2147483647 is 2147483643 in 32 bits.
TEST(ScoreWeight, HugeGoldWrapsRound) {
  GameState state;
  PutHeroAtStart(state);
  state.tmy.gold = INT32_MAX;
  // 5 × 2^31 leaves 2^31 modulo 2^32, so 5 × (2^31 - 1) becomes 2^31 - 5.
  EXPECT_EQ(WeightedScore(state, 0), 2147483643);
}

struct WrapRow {
  const char* name;
  std::function<void(GameState&)> change;
  // Handed straight to WeightedScore, so it may lie far beyond what a game draws.
  int32_t random_term;
  int32_t points;
};

class ScoreWrapTest : public ::testing::TestWithParam<WrapRow> {};

// Values far beyond any run: each weighted value and the sum wrap round in
// 32 bits, the way the game always summed them.
TEST_P(ScoreWrapTest, SumsFarBeyondAnyRunWrapRound) {
  GameState state;
  PutHeroAtStart(state);
  GetParam().change(state);
  EXPECT_EQ(WeightedScore(state, GetParam().random_term), GetParam().points);
}

// Puts one value into all fifteen fields that the score weighs, and turns the boost on so that the
// tripling of the level wraps as well. A field newly added to the score belongs in this list too,
// or the two Everything rows no longer cover it.
void SetEveryCountedValue(GameState& s, int32_t value) {
  Tmy& t = s.tmy;
  for (int32_t* field :
       {&t.days_left, &t.nakama, &t.hp, &t.mp, &t.lv, &t.max_hp, &t.max_mp, &t.stat_str,
        &t.stat_vit, &t.stat_int, &t.stat_adx, &t.item_total, &t.rare, &t.gold, &t.map_no}) {
    *field = value;
  }
  s.enen_boost = 1;
}

// Even weights cancel 2^31 outright: (365 + 2^31) × 10 leaves 3650. Gold at 5 and max_mp at 9 each
// leave 2^31 over, and these two cancel in the sum. At the bottom that leaves 3650 for the days,
// -100 each for hp, mp and max_hp, -1000 for the level and -90 for max_mp: 2260.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScoreWrapTest,
    ::testing::Values(
        WrapRow{"DaysFarBelowZero", [](GameState& s) { s.tmy.days_left = INT32_MIN; }, 0, 3650},
        WrapRow{"BoostedTopLevel",
                [](GameState& s) {
                  // 3 × INT32_MAX wraps to 2147483645; less 1 and times 1000, that wraps to -4000.
                  s.tmy.lv = INT32_MAX;
                  s.enen_boost = 1;
                },
                0, -4000},
        WrapRow{"EverythingAtTheTop", [](GameState& s) { SetEveryCountedValue(s, INT32_MAX); },
                999999, 997305},
        WrapRow{"EverythingAtTheBottom", [](GameState& s) { SetEveryCountedValue(s, INT32_MIN); },
                0, 2260}),
    testing::RowName());

class ShowScoreTest : public AdventureTest {};

TEST_F(ShowScoreTest, ANegativeSumIsShownAndStoredAsZero) {
  tmy.hp = -1000;
  // The term is drawn even though it cannot lift the sum above 0: -10100 + 9 is still negative.
  ExpectScoreDraw(9);
  ShowScore(game);
  EXPECT_EQ(game.state.score, 0);
  EXPECT_EQ(screen.Caption(Control::score_l), Sjis("POINT:0点"));
}

// The best score goes through the same grouping as the score, and the holder's name comes from
// tmy.name.
TEST_F(ShowScoreTest, TheBestScoreLabelNamesTheHolder) {
  tmy.hi_score = 123456;
  tmy.name = Sjis("ゆうしゃ");
  ExpectScoreDraw(7);
  ShowScore(game);
  EXPECT_EQ(game.state.score, 7);
  EXPECT_EQ(screen.Caption(Control::score_l), Sjis("POINT:7点"));
  EXPECT_EQ(screen.Caption(Control::hi_l), Sjis("(HI:12万3456点,▽ゆうしゃさん)"));
}

// Nothing but the draw changes between the two calls, so 9 and not 11 shows that each call
// replaces the score and does not add to it.
TEST_F(ShowScoreTest, TheRandomTermIsDrawnAfreshEachTime) {
  ExpectScoreDraw(2);
  ExpectScoreDraw(9);
  ShowScore(game);
  EXPECT_EQ(game.state.score, 2);
  ShowScore(game);
  EXPECT_EQ(game.state.score, 9);
}

struct GaugeRow {
  const char* name;
  int32_t gold;
  int32_t term;
  const char* label;  // UTF-8
  // The score after the cap, expected both in the game state and as the gauge's progress.
  int32_t stored;
  // 9999 for scores up to 9999, and 99999 from 10000 on.
  int32_t gauge_max;
  Rgb bar;
  Rgb background;
};

class ScoreGaugeTest : public AdventureTest, public ::testing::WithParamInterface<GaugeRow> {};

// The label shows the score before the cap at 999999; the stored score and
// the gauge use the capped one.
TEST_P(ScoreGaugeTest, CapsAndColoursTheGauge) {
  const GaugeRow& row = GetParam();
  tmy.gold = row.gold;
  ExpectScoreDraw(row.term);
  ShowScore(game);
  EXPECT_EQ(screen.Caption(Control::score_l), Sjis(row.label));
  EXPECT_EQ(game.state.score, row.stored);
  const testing::FakeGauge& gauge = screen.gauges[Control::score_ll];
  EXPECT_EQ(gauge.max, row.gauge_max);
  // The progress can exceed the gauge's maximum: a capped score sets 999999 against a maximum of
  // 99999.
  EXPECT_EQ(gauge.progress, row.stored);
  EXPECT_EQ(gauge.bar, row.bar);
  EXPECT_EQ(gauge.background, row.background);
}

// Each score is gold × 5 plus the term. 1999 × 5 + 4 = 9999 is the last score on the small blue
// gauge, and 2000 × 5 = 10000 the first on the large red one. 200000 × 5 = 1000000 is labelled in
// full but stored as 999999. INT32_MAX gold wraps to 2147483643, still positive, so it meets the
// cap and not the clamp.
INSTANTIATE_TEST_SUITE_P(Rows, ScoreGaugeTest,
                         ::testing::Values(GaugeRow{"Small", 1999, 4, "POINT:9999点", 9999, 9999,
                                                    colour::kBlue, colour::kSkyBlue},
                                           GaugeRow{"Large", 2000, 0, "POINT:1万0000点", 10000,
                                                    99999, colour::kRed, colour::kLightRed},
                                           GaugeRow{"Capped", 200000, 0, "POINT:100万0000点",
                                                    999999, 99999, colour::kRed, colour::kLightRed},
                                           GaugeRow{"HugeGold", INT32_MAX, 0,
                                                    "POINT:21億4748万3643点", 999999, 99999,
                                                    colour::kRed, colour::kLightRed}),
                         testing::RowName());

}  // namespace
}  // namespace pelun3
