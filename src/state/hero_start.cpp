/*
 * Resets the run in place, field by field; assigning a fresh GameState would also wipe hi_score
 * and the achievements.
 */
#include "state/hero_start.h"

namespace pelun3 {

void PutHeroAtStart(GameState& state) {
  Tmy& hero = state.tmy;
  hero.lv = kHeroStart.lv;
  hero.exp = 0;
  hero.item_count.fill(0);
  hero.stat_str = 0;
  hero.stat_int = 0;
  hero.stat_vit = 0;
  hero.stat_adx = 0;
  hero.item_total = 0;
  // Current and maximum come from one constant: the hero starts full, 10 of 10.
  hero.hp = kHeroStart.hp;
  hero.max_hp = kHeroStart.hp;
  hero.mp = kHeroStart.mp;
  hero.max_mp = kHeroStart.mp;
  hero.map_no = 0;
  hero.gold = 0;
  hero.rare = 0;
  hero.nakama = 0;
  hero.days_left = kHeroStart.days_left;
  state.score = 0;
  state.enen_boost = 0;
}

}  // namespace pelun3
