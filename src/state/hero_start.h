// Where every new game puts the hero. The same numbers are the zero points of
// the score, so a fresh run scores only its random term.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace pelun3 {

struct HeroStart {
  int32_t lv;
  int32_t hp;  // max_hp starts the same
  int32_t mp;  // max_mp starts the same
  int32_t days_left;
};

inline constexpr HeroStart kHeroStart{1, 10, 10, 365};

// Sets the numbers a new game starts from; everything else the start sets is
// 0. The name, the best score, the reserved fields, the achievements, the
// timed states fever and explorer, and the list selection carry over into
// the run.
void PutHeroAtStart(GameState& state);

}  // namespace pelun3
