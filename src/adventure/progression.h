// The steps of the status refresh that change the course of a run: the
// level-up, the death with its one-in-six revival and the end of the run, and
// the last battle when the days are used up. Each is a test of the present
// state, acted on whenever a refresh finds it true.
#pragma once

#include "adventure/deferred_picture_errors.h"
#include "core/game.h"

namespace pelun3 {

constexpr int32_t kLevelUpExp = 30;

// At 30 experience or more: one level, a statistic drawn by Random(5), full
// healing. Experience beyond 30 is lost.
void LevelUpIfDue(Game& game, DeferredPictureErrors& pictures);

enum class DeathOutcome { kAlive, kRevived, kRunEnded };

// At 0 hp or less: the death message, then Random(6): on 0 the hero is revived
// with max_hp div 10 + 1 hp, otherwise the run ends (the command buttons and
// both run timers are switched off).
DeathOutcome DeathIfDue(Game& game, DeferredPictureErrors& pictures);

// At 0 days left or less: the battle with the last boss, won with stat_str 10
// or more (5 levels more), after which the hero is left at 0 hp either way.
// days_left stays as it is.
void LastBattleIfDue(Game& game, DeferredPictureErrors& pictures);

}  // namespace pelun3
