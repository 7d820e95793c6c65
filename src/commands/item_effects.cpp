// The effect table of the items, one row per run of item numbers that share
// an effect.
#include "commands/item_effects.h"

#include <string_view>

#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// Turns an item number into a change of one hero field and a line of text. ApplyItemEffect finds
// the row through EffectOf, and the row alone decides the rest: a member pointer picks the field,
// an amount or a second member pointer gives the new value, and Then covers what a sum cannot
// express. An effect of these kinds therefore needs a row and no new code. The owned count is not
// looked at or lowered here; that is left to the caller.
enum class Then {
  kNothing,
  kNotBelowZero,   // a companion who leaves cannot take the count below 0
  kStartFever,     // starts the hero fever afresh, also while it runs
  kStartExplorer,  // likewise the explorer state
};

// Both ends of the range are inclusive. A row that names only its range and text, as 38 to 98
// does, leaves the hero as he is.
struct ItemEffect {
  int32_t first;
  int32_t last;
  std::string_view text;
  int32_t Tmy::*field = nullptr;
  int32_t amount = 0;
  // When this is set, amount is ignored.
  int32_t Tmy::*fill_from = nullptr;  // full recovery: field := fill_from
  Then then = Then::kNothing;
};

// Item 34 sits between 33 and 35, which both pay 5 GOLD; it pays the same
// rather than being used up for an empty line.
constexpr ItemEffect kItemEffects[] = {
    {.first = 0, .last = 4, .text = "Hpが１回復した", .field = &Tmy::hp, .amount = 1},
    {.first = 5, .last = 9, .text = "Mpが１回復した", .field = &Tmy::mp, .amount = 1},
    {.first = 10, .last = 14, .text = "経験値が１upした", .field = &Tmy::exp, .amount = 1},
    {.first = 15,
     .last = 19,
     .text = "時が１日さかのぼった",
     .field = &Tmy::days_left,
     .amount = 1},
    {.first = 20, .last = 22, .text = "Hpが１下がった!!", .field = &Tmy::hp, .amount = -1},
    {.first = 23, .last = 25, .text = "Mpが１下がった!!", .field = &Tmy::mp, .amount = -1},
    {.first = 26,
     .last = 27,
     .text = "時が１日進んでしまった!!",
     .field = &Tmy::days_left,
     .amount = -1},
    {.first = 28,
     .last = 29,
     .text = "経験値が１減ってしまった!!",
     .field = &Tmy::exp,
     .amount = -1},
    {.first = 30,
     .last = 30,
     .text = "仲間が１人裏切った",
     .field = &Tmy::nakama,
     .amount = -1,
     .then = Then::kNotBelowZero},
    {.first = 31, .last = 32, .text = "お金が10円増えた!!", .field = &Tmy::gold, .amount = 10},
    {.first = 33, .last = 35, .text = "お金が5円増えた!!", .field = &Tmy::gold, .amount = 5},
    {.first = 36, .last = 36, .text = "Hpが2回復した", .field = &Tmy::hp, .amount = 2},
    {.first = 37, .last = 37, .text = "Mpが2回復した", .field = &Tmy::mp, .amount = 2},
    {.first = 38, .last = 98, .text = "何も起きなかった"},
    {.first = 99,
     .last = 99,
     .text = "これは時のたまごのカケラだった。\r時が3日さかのぼった",
     .field = &Tmy::days_left,
     .amount = 3},
    {.first = 100, .last = 100, .text = "Hpが１回復した", .field = &Tmy::hp, .amount = 1},
    {.first = 101, .last = 101, .text = "Mpが１回復した", .field = &Tmy::mp, .amount = 1},
    {.first = 102, .last = 102, .text = "ADXが1upした", .field = &Tmy::stat_adx, .amount = 1},
    {.first = 103, .last = 103, .text = "VITが1upした", .field = &Tmy::stat_vit, .amount = 1},
    {.first = 104, .last = 104, .text = "STRが1upした", .field = &Tmy::stat_str, .amount = 1},
    {.first = 105, .last = 105, .text = "INTが1upした", .field = &Tmy::stat_int, .amount = 1},
    {.first = 106,
     .last = 106,
     .text = "Hpが完全回復した",
     .field = &Tmy::hp,
     .fill_from = &Tmy::max_hp},
    {.first = 107, .last = 107, .text = "経験値が5upした", .field = &Tmy::exp, .amount = 5},
    {.first = 108,
     .last = 108,
     .text = "Mpが完全回復した",
     .field = &Tmy::mp,
     .fill_from = &Tmy::max_mp},
    {.first = 109, .last = 109, .text = "最大Hpが1upした", .field = &Tmy::max_hp, .amount = 1},
    {.first = 110, .last = 110, .text = "最大Mpが1upした", .field = &Tmy::max_mp, .amount = 1},
    {.first = 111, .last = 111, .text = "レアITEMが１つ増えた!!", .field = &Tmy::rare, .amount = 1},
    {.first = 112,
     .last = 112,
     .text = "時が１ヶ月さかのぼった",
     .field = &Tmy::days_left,
     .amount = 30},
    {.first = 113,
     .last = 113,
     .text = "仲間「ペルンペルン」と友達になった!!",
     .field = &Tmy::nakama,
     .amount = 1},
    {.first = 114, .last = 114, .text = "経験値が30upした", .field = &Tmy::exp, .amount = 30},
    // The map label shows the last map line for any map beyond it.
    {.first = 115, .last = 115, .text = "次のMAPへ移動した", .field = &Tmy::map_no, .amount = 1},
    {.first = 116,
     .last = 116,
     .text = "仲間「ヒーロー・グリングリン」と友達になった!!"
             "\r一時的にヒーロー・フィーバー状態になった!!!",
     .field = &Tmy::nakama,
     .amount = 1,
     .then = Then::kStartFever},
    {.first = 117,
     .last = 117,
     .text = "仲間「探す者・シド」と友達になった!!\r一時的にエクスプローラー状態になった!!!",
     .field = &Tmy::nakama,
     .amount = 1,
     .then = Then::kStartExplorer},
};

// The first matching row wins, so a row that overlapped an earlier one would be hidden by it. The
// rows run from 0 to 117 without a gap; a negative number or one from 118 on gives nullptr. The
// pointer stays valid because the table has static storage.
const ItemEffect* EffectOf(int32_t item) {
  for (const ItemEffect& effect : kItemEffects) {
    if (effect.first <= item && item <= effect.last) return &effect;
  }
  return nullptr;
}

}  // namespace

std::string ApplyItemEffect(GameState& state, int32_t item) {
  const ItemEffect* effect = EffectOf(item);
  // An unknown number leaves before anything in the state is changed.
  if (effect == nullptr) return {};
  Tmy& hero = state.tmy;
  if (effect->field != nullptr) {
    // A reference, so the assignment and the clamp below write into the hero himself.
    int32_t& value = hero.*effect->field;
    // A fill copies the other field: item 106 with hp 3 and max_hp 20 leaves hp 20, and would also
    // lower an hp standing above max_hp. Otherwise the amount is added: item 20 takes hp 1 to 0.
    value =
        effect->fill_from != nullptr ? hero.*effect->fill_from : wrap::Add(value, effect->amount);
    // With no companions, item 30 takes nakama from 0 to -1 and back to 0 here, and its text is
    // still returned. The other losses have no such floor, so item 20 can leave hp at -1.
    if (effect->then == Then::kNotBelowZero && value < 0) value = 0;
  }
  // Both starts stand outside the field branch, so a row without a field could trigger them too.
  if (effect->then == Then::kStartFever) state.fever = 1;
  if (effect->then == Then::kStartExplorer) state.explorer = 1;
  return Sjis(effect->text);
}

}  // namespace pelun3
