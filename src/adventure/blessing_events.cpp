// The blessing group: shrines and springs, a rare item, and the two creatures
// Fuwa-Fuwa and En-En, whose gifts are rare.
#include <array>

#include "adventure/event_groups.h"
#include "state/sjis.h"

namespace pelun3 {

namespace {

// Fuwa-Fuwa's pebbles are this item.
constexpr int32_t kFuwaGiftItem = 99;

// A creature gives its gift on one draw in `chances`, and otherwise just shows
// itself.
Outcome Creature(Game& game, int32_t chances, const std::string& gift, const Changes& gift_changes,
                 const std::string& no_gift) {
  if (game.random.Random(chances) == 0) return {colour::kAqua, gift, gift_changes};
  return {colour::kAqua, no_gift, {}};
}

Outcome ShrineOfLife(Game&) {
  return {colour::kAqua, Sjis("しんぴのほこらを見つけた！\r最大Hpが1上がった"), {.max_hp = 1}};
}

Outcome ShrineOfMagic(Game&) {
  return {colour::kAqua, Sjis("しんぴのほこらを見つけた！\r最大Mpが1上がった"), {.max_mp = 1}};
}

// The springs pay no heed to the maxima: the closing refresh caps hp and mp.
Outcome GoddessSpring(Game&) {
  return {colour::kAqua, Sjis("女神様の泉を見つけた！\rHpが5回復した!!"), {.hp = 5}};
}

Outcome DemonLordSpring(Game&) {
  return {colour::kAqua, Sjis("魔人様の泉を見つけた！\rMpが5回復した!!"), {.mp = 5}};
}

Outcome RareItem(Game& game) {
  return NamedFind(game, game.tables.rare_names, Prize::kNameOnly, Sjis("レアitem【"),
                   Sjis("】を見つけた!!"), {.rare = 1});
}

Outcome FuwaFuwa(Game& game) {
  return Creature(game, 4,
                  Sjis("フワフワがいた！\rフワフワは石っころを５個くれた!!\rITEMが５こ増えた!!"),
                  {.item = kFuwaGiftItem, .item_amount = 5, .fuwa_count = 1},
                  Sjis("フワフワがいた！\rフワフワは手をふっている････"));
}

// A boost drawn while one is running starts again at full length.
Outcome EnEn(Game& game) {
  return Creature(game, 5, Sjis("エンエンがいた！\rエンエンは、アナタのLVを一時的に3倍にした!!"),
                  {.enen_count = 1, .start_enen_boost = true},
                  Sjis("エンエンがいた！\rエンエンは驚いているようだ････"));
}

constexpr std::array<Event, 7> kBlessingEvents{
    Event{"hakken.wav", "hokora.bmp", ShrineOfLife},
    Event{"hakken.wav", "hokora.bmp", ShrineOfMagic},
    Event{"hp.wav", "megami.bmp", GoddessSpring},
    Event{"hp.wav", "majin.bmp", DemonLordSpring},
    Event{"takara.wav", "rea.bmp", RareItem},
    // The creatures show their aqua before they draw whether to give.
    Event{"2.wav", "fuwa.bmp", FuwaFuwa, colour::kAqua},
    Event{"2.wav", "enen.bmp", EnEn, colour::kAqua},
};

}  // namespace

std::span<const Event> BlessingEvents() { return kBlessingEvents; }

}  // namespace pelun3
