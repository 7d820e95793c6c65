// The effect of every item number: its text and the one change it makes,
// with every other number of the hero left alone.
#include "commands/item_effects.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

// A hero whose numbers all differ, so a change to the wrong field shows.
GameState SampleHero() {
  // Fields not set here, such as item_total, hi_score, score, fever and explorer, keep the
  // defaults of GameState.
  GameState state;
  Tmy& h = state.tmy;
  h.gold = 50;
  h.lv = 1;
  h.max_hp = 12;
  h.max_mp = 11;
  // Both hp and mp lie well below their maxima of 12 and 11, so a recovery of 1 or 2 shows in full
  // and differs from a full recovery.
  h.hp = 5;
  h.mp = 4;
  h.stat_str = 1;
  h.stat_int = 2;
  h.stat_vit = 3;
  h.stat_adx = 6;
  h.map_no = 7;
  h.exp = 13;
  h.rare = 8;
  h.nakama = 2;
  h.days_left = 100;
  return state;
}

// Flattens the hero and the game-wide counters into one list, so a single comparison finds a
// change in any of them. A number added to the state is checked by the table test only once it is
// listed here too.
std::vector<int32_t> Numbers(const GameState& s) {
  const Tmy& h = s.tmy;
  return {h.gold,     h.lv,       h.max_hp,    h.max_mp,     h.hp,         h.mp,    h.stat_str,
          h.stat_int, h.stat_vit, h.stat_adx,  h.item_total, h.map_no,     h.exp,   h.rare,
          h.hi_score, h.nakama,   h.days_left, s.score,      s.enen_boost, s.fever, s.explorer};
}

// One item number with its expected outcome. The change is a plain function pointer, so the
// lambdas in the table can capture nothing and must write their results as fixed values for the
// sample hero: hp 5 becomes 6, for example.
struct EffectRow {
  int32_t item;
  const char* text;            // UTF-8; empty for no effect
  void (*change)(GameState&);  // what the use does to the sample hero
};

// Serves two kinds of row: numbers such as 38 that have a text but change nothing, and numbers
// such as 118 that have neither.
void Nothing(GameState&) {}

// Where neighbouring numbers share an effect, the rows take the first and last of the group: 0 and
// 4 for one Hp, 5 and 9 for one Mp, 38 and 98 for nothing happening. A boundary moved by one in
// ApplyItemEffect therefore fails a row. From 99 to 117 every number has its own row.
const EffectRow kRows[] = {
    {0, "Hpが１回復した", [](GameState& s) { s.tmy.hp = 6; }},
    {4, "Hpが１回復した", [](GameState& s) { s.tmy.hp = 6; }},
    {5, "Mpが１回復した", [](GameState& s) { s.tmy.mp = 5; }},
    {9, "Mpが１回復した", [](GameState& s) { s.tmy.mp = 5; }},
    {10, "経験値が１upした", [](GameState& s) { s.tmy.exp = 14; }},
    {14, "経験値が１upした", [](GameState& s) { s.tmy.exp = 14; }},
    {15, "時が１日さかのぼった", [](GameState& s) { s.tmy.days_left = 101; }},
    {19, "時が１日さかのぼった", [](GameState& s) { s.tmy.days_left = 101; }},
    {20, "Hpが１下がった!!", [](GameState& s) { s.tmy.hp = 4; }},
    {22, "Hpが１下がった!!", [](GameState& s) { s.tmy.hp = 4; }},
    {23, "Mpが１下がった!!", [](GameState& s) { s.tmy.mp = 3; }},
    {25, "Mpが１下がった!!", [](GameState& s) { s.tmy.mp = 3; }},
    {26, "時が１日進んでしまった!!", [](GameState& s) { s.tmy.days_left = 99; }},
    {27, "時が１日進んでしまった!!", [](GameState& s) { s.tmy.days_left = 99; }},
    {28, "経験値が１減ってしまった!!", [](GameState& s) { s.tmy.exp = 12; }},
    {29, "経験値が１減ってしまった!!", [](GameState& s) { s.tmy.exp = 12; }},
    {30, "仲間が１人裏切った", [](GameState& s) { s.tmy.nakama = 1; }},
    {31, "お金が10円増えた!!", [](GameState& s) { s.tmy.gold = 60; }},
    {32, "お金が10円増えた!!", [](GameState& s) { s.tmy.gold = 60; }},
    {33, "お金が5円増えた!!", [](GameState& s) { s.tmy.gold = 55; }},
    {34, "お金が5円増えた!!", [](GameState& s) { s.tmy.gold = 55; }},
    {35, "お金が5円増えた!!", [](GameState& s) { s.tmy.gold = 55; }},
    {36, "Hpが2回復した", [](GameState& s) { s.tmy.hp = 7; }},
    {37, "Mpが2回復した", [](GameState& s) { s.tmy.mp = 6; }},
    {38, "何も起きなかった", Nothing},
    {98, "何も起きなかった", Nothing},
    {99, "これは時のたまごのカケラだった。\r時が3日さかのぼった",
     [](GameState& s) { s.tmy.days_left = 103; }},
    {100, "Hpが１回復した", [](GameState& s) { s.tmy.hp = 6; }},
    {101, "Mpが１回復した", [](GameState& s) { s.tmy.mp = 5; }},
    {102, "ADXが1upした", [](GameState& s) { s.tmy.stat_adx = 7; }},
    {103, "VITが1upした", [](GameState& s) { s.tmy.stat_vit = 4; }},
    {104, "STRが1upした", [](GameState& s) { s.tmy.stat_str = 2; }},
    {105, "INTが1upした", [](GameState& s) { s.tmy.stat_int = 3; }},
    {106, "Hpが完全回復した", [](GameState& s) { s.tmy.hp = 12; }},
    {107, "経験値が5upした", [](GameState& s) { s.tmy.exp = 18; }},
    {108, "Mpが完全回復した", [](GameState& s) { s.tmy.mp = 11; }},
    {109, "最大Hpが1upした", [](GameState& s) { s.tmy.max_hp = 13; }},
    {110, "最大Mpが1upした", [](GameState& s) { s.tmy.max_mp = 12; }},
    {111, "レアITEMが１つ増えた!!", [](GameState& s) { s.tmy.rare = 9; }},
    {112, "時が１ヶ月さかのぼった", [](GameState& s) { s.tmy.days_left = 130; }},
    {113, "仲間「ペルンペルン」と友達になった!!", [](GameState& s) { s.tmy.nakama = 3; }},
    {114, "経験値が30upした", [](GameState& s) { s.tmy.exp = 43; }},
    {115, "次のMAPへ移動した", [](GameState& s) { s.tmy.map_no = 8; }},
    {116,
     "仲間「ヒーロー・グリングリン」と友達になった!!\r一時的にヒーロー・フィーバー状態になった!!!",
     [](GameState& s) {
       // This item and 117 change two numbers: the companion count goes from 2 to 3 and a timed
       // state is set to 1.
       s.tmy.nakama = 3;
       s.fever = 1;
     }},
    {117, "仲間「探す者・シド」と友達になった!!\r一時的にエクスプローラー状態になった!!!",
     [](GameState& s) {
       s.tmy.nakama = 3;
       s.explorer = 1;
     }},
    {118, "", Nothing},
    {200, "", Nothing},
    {255, "", Nothing},
};

TEST(ItemEffectTest, EachNumberHasItsTextAndItsOneChange) {
  for (const EffectRow& row : kRows) {
    SCOPED_TRACE(row.item);
    // Both heroes are built anew for each row, so no effect carries over into the next. The row
    // changes one and ApplyItemEffect the other; for item 31 both must end with gold 60 and
    // everything else equal.
    GameState state = SampleHero();
    GameState expected = SampleHero();
    row.change(expected);
    EXPECT_EQ(Sjis(row.text), ApplyItemEffect(state, row.item));
    EXPECT_EQ(Numbers(expected), Numbers(state));
  }
}

// The text still tells of a betrayal when there is no companion to lose; only the count stays at
// 0.
TEST(ItemEffectTest, ALeavingCompanionNeverTakesTheCountBelowZero) {
  GameState state = SampleHero();
  state.tmy.nakama = 0;
  EXPECT_EQ(Sjis("仲間が１人裏切った"), ApplyItemEffect(state, 30));
  EXPECT_EQ(0, state.tmy.nakama);
}

TEST(ItemEffectTest, FullRecoverySetsTheMaximumWhateverTheValueWas) {
  // The values lie below zero, at zero and above the maximum. With 99 the hp must come down to 12,
  // so the effect has to assign the maximum; adding to the value or only raising it would fail.
  for (int32_t value : {-40, 0, 99}) {
    GameState state = SampleHero();
    state.tmy.hp = value;
    state.tmy.mp = value;
    ApplyItemEffect(state, 106);
    ApplyItemEffect(state, 108);
    EXPECT_EQ(12, state.tmy.hp);
    EXPECT_EQ(11, state.tmy.mp);
  }
}

TEST(ItemEffectTest, FeverAndExplorerStartAfreshWhileRunning) {
  GameState state = SampleHero();
  // Both states are in mid-run here. Each must return to 1, so neither counting on to 7 and 10 nor
  // keeping the old value passes.
  state.fever = 6;
  state.explorer = 9;
  ApplyItemEffect(state, 116);
  ApplyItemEffect(state, 117);
  EXPECT_EQ(1, state.fever);
  EXPECT_EQ(1, state.explorer);
}

// Ten gold on top of 2147483647 must give -2147483639: the first coin reaches the minimum and the
// other nine count up from there. Signed overflow is undefined in C++, so the effect cannot rely
// on a plain int32_t addition, and the expected value is written as minimum + 9 to stay in range.
TEST(ItemEffectTest, NumbersWrapRoundLikeTheGamesIntegers) {
  GameState state = SampleHero();
  state.tmy.gold = std::numeric_limits<int32_t>::max();
  ApplyItemEffect(state, 31);
  EXPECT_EQ(std::numeric_limits<int32_t>::min() + 9, state.tmy.gold);
}

}  // namespace
}  // namespace pelun3
