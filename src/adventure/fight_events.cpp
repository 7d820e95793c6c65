// The fight group: enemies, the EXTRA enemy, the boss, the rare enemy and the
// witch, with the nightfall among them.
#include <algorithm>
#include <array>

#include "adventure/event_groups.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// A victory that pays gold: base_gold + Random(5), shown after text_before.
Outcome GoldReward(Game& game, const std::string& text_before, int32_t base_gold, int32_t exp) {
  const int32_t gold = wrap::Add(base_gold, game.random.Random(5));
  return {colour::kWhite,
          text_before + std::to_string(gold) + Sjis("円かくとく！"),
          {.exp = exp, .gold = gold}};
}

// The attacks hit harder the stronger the enemy: lv + strength − stat_vit,
// with the stored level, never the tripled one that is shown.
Outcome Attack(Game& game, const std::string& text_before, int32_t enemy_strength) {
  const Tmy& tmy = game.state.tmy;
  const int32_t formula = wrap::Of(int64_t{tmy.lv} + enemy_strength - tmy.stat_vit);
  return Damage(text_before, formula, Sjis("ダメージ受けた！"));
}

Outcome EnemyDefeatedGold(Game& game) {
  return GoldReward(
      game, Sjis("敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\rお金"), 8, 1);
}

Outcome Nightfall(Game&) { return {colour::kWhite, Sjis("日が暮れた"), {.days_left = -5}}; }

Outcome EnemyAttack(Game& game) { return Attack(game, Sjis("敵が現れた!!\r敵の攻撃!!\r"), 0); }

Outcome EnemyDefeatedItem(Game& game) {
  return NamedFind(game, game.tables.item_names, Prize::kTheItem,
                   Sjis("敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\r【"),
                   Sjis("】を見つけた!!"), {.exp = 1});
}

Outcome BossDefeated(Game& game) {
  const int32_t map_no = game.state.tmy.map_no;
  // The map being entered. Beyond the table the name stays on its last line;
  // the max keeps that so even where map_no + 1 would wrap round.
  const std::string& next_map = MapName(game.tables, std::max(map_no, wrap::Add(map_no, 1)));
  return {
      colour::kWhite,
      Sjis(
          "ボスが現れた!!\rあなたの攻撃\rボスをコナゴナにした!!\r経験値を10かくとく！\rNEXTMAP【") +
          next_map + Sjis("のほこら】に入った!!"),
      {.exp = 10, .days_left = -10, .map_no = 1}};
}

Outcome ExtraDefeated(Game& game) {
  return NamedFind(game, game.tables.rare_names, Prize::kNameOnly,
                   Sjis("ＥＸＴＲＡエネミーが現れた!!\rあなたの攻撃\rなんとかやっつけた!!"
                        "\r経験値を5かくとく！\rレアitem【"),
                   Sjis("】を見つけた!!"), {.exp = 5, .rare = 1});
}

Outcome ExtraAttack(Game& game) {
  return Attack(game, Sjis("ＥＸＴＲＡエネミーが現れた!!\r敵の攻撃!!\r"), 2);
}

Outcome BossAttack(Game& game) { return Attack(game, Sjis("ボスが現れた!!\rボスの攻撃!!\r"), 3); }

Outcome Dodged(Game&) {
  return {colour::kWhite,
          Sjis("敵が現れた!!\r敵の攻撃!!\rすばやく交わした!!\r経験値1かくとく！"),
          {.exp = 1}};
}

Outcome RareEnemy(Game& game) {
  if (game.random.Random(5) == 0) {
    return GoldReward(
        game,
        Sjis("珍しい敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!\rなんと経験値20も獲得！\rお金"), 8,
        20);
  }
  return {colour::kWhite, Sjis("珍しい敵が現れた!!\rだが、ものすごい速さで逃げて行った!!"), {}};
}

// The witch's spell leaves hp div 2 + 1, so a hero at 1 or 2 hp loses nothing.
Outcome Witch(Game& game) {
  if (game.random.Random(2) == 0) {
    return GoldReward(
        game, Sjis("魔女が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\rお金"), 16, 1);
  }
  // The change that takes hp to hp div 2 + 1.
  const int64_t hp = game.state.tmy.hp;
  return {colour::kRed,
          Sjis("魔女が現れた!!\r魔法をかけられた!!\rHPが半分になった"),
          {.hp = wrap::Of(hp / 2 + 1 - hp)}};
}

constexpr Event kEnemyDefeatedGold{"teki.wav", "teki.bmp", EnemyDefeatedGold};
constexpr Event kNightfall{"hi.wav", "hi.bmp", Nightfall};
constexpr Event kEnemyAttack{"teki.wav", "teki.bmp", EnemyAttack};
constexpr Event kEnemyDefeatedItem{"teki.wav", "teki.bmp", EnemyDefeatedItem};
constexpr Event kBossDefeated{"boss.wav", "boss.bmp", BossDefeated};
constexpr Event kExtraDefeated{"ex.wav", "ex.bmp", ExtraDefeated};
constexpr Event kExtraAttack{"ex.wav", "ex.bmp", ExtraAttack};
constexpr Event kBossAttack{"boss.wav", "boss.bmp", BossAttack};
constexpr Event kDodged{"teki.wav", "teki.bmp", Dodged};
constexpr Event kRareEnemy{"teki.wav", "ene2.bmp", RareEnemy};
constexpr Event kWitch{"teki.wav", "ene3.bmp", Witch};

constexpr std::array<Event, 19> kFightEvents{
    kEnemyDefeatedGold,
    kEnemyDefeatedGold,
    kEnemyDefeatedGold,
    kEnemyDefeatedGold,  // 0-3
    kEnemyDefeatedGold,
    kNightfall,
    kEnemyAttack,
    kEnemyDefeatedItem,  // 4-7
    kEnemyDefeatedItem,
    kEnemyAttack,
    kEnemyAttack,
    kBossDefeated,  // 8-11
    kExtraDefeated,
    kExtraAttack,
    kBossAttack,
    kDodged,  // 12-15
    kNightfall,
    kRareEnemy,
    kWitch,  // 16-18
};

}  // namespace

std::span<const Event> FightEvents() { return kFightEvents; }

}  // namespace pelun3
