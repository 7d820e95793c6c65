// The two trap groups: a trap that costs mp to disarm and hurts without it,
// and the treasure chests beside them (an empty one, and one that also serves
// as the explorer's treasure).
#include <array>
#include <string_view>

#include "adventure/event_groups.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// A trap is disarmed with mp_cost mp, which also gives as much experience;
// without the mp it springs for
// Random(damage_spread) + level_factor × lv + damage_offset − stat_adx.
struct Trap {
  int32_t mp_cost;
  std::string_view disarmed;
  std::string_view sprung;
  int32_t damage_spread;
  int32_t level_factor;
  int32_t damage_offset;
};

constexpr Trap kHardTrap{2,
                         "凶暴なワナがあった!!\rワナを解除した!!\rMPを2消費した\r経験値が2増えた",
                         "凶暴なワナがあった!!\rMpが足りない!!\r",
                         3,
                         2,
                         0};
constexpr Trap kOrdinaryTrap{1,
                             "ワナがあった!!\rワナを解除した!!\rMPを1消費した\r経験値が1増えた",
                             "ワナがあった!!\rMpが足りない!!\r",
                             2,
                             1,
                             1};

Outcome Spring(Game& game, const Trap& trap) {
  const Tmy& tmy = game.state.tmy;
  if (tmy.mp >= trap.mp_cost) {
    return {colour::kWhite,
            Sjis(trap.disarmed),
            {.exp = trap.mp_cost, .mp = wrap::Sub(0, trap.mp_cost)}};
  }
  const int64_t spread = game.random.Random(trap.damage_spread);
  const int32_t formula =
      wrap::Of(spread + int64_t{trap.level_factor} * tmy.lv + trap.damage_offset - tmy.stat_adx);
  return Damage(Sjis(trap.sprung), formula, Sjis("ダメージうけた"));
}

Outcome HardTrap(Game& game) { return Spring(game, kHardTrap); }

Outcome EmptyChest(Game&) { return {colour::kWhite, Sjis("宝箱を発見した!!\r空だった････"), {}}; }

Outcome OrdinaryTrap(Game& game) { return Spring(game, kOrdinaryTrap); }

Outcome TreasureChest(Game& game) {
  return NamedFind(game, game.tables.item_names, Prize::kTheItem, Sjis("宝箱を発見した!!\r【"),
                   Sjis("】を手に入れた!!"), {});
}

constexpr Event kTreasureChest{"takara.wav", "takara.bmp", TreasureChest};

constexpr std::array<Event, 2> kHardTrapEvents{
    Event{"wana.wav", "wana2.bmp", HardTrap},
    Event{"takara.wav", "kara.bmp", EmptyChest},
};

constexpr std::array<Event, 2> kTrapEvents{
    Event{"wana.wav", "wana.bmp", OrdinaryTrap},
    kTreasureChest,
};

}  // namespace

std::span<const Event> HardTrapEvents() { return kHardTrapEvents; }
std::span<const Event> TrapEvents() { return kTrapEvents; }
const Event& TreasureChestEvent() { return kTreasureChest; }

}  // namespace pelun3
