// The status refresh, step by step, and the tick of Timer2 that repeats it.
#include "adventure/refresh_status.h"

#include "adventure/achievement_rules.h"
#include "adventure/deferred_picture_errors.h"
#include "adventure/progression.h"
#include "adventure/score.h"
#include "adventure/status_display.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

int32_t SumOfItemCounts(const Tmy& tmy) {
  int32_t sum = 0;
  for (int32_t count : tmy.item_count) sum = wrap::Add(sum, count);
  return sum;
}

// The display has already shown the values from before these caps; the next
// refresh shows the capped ones. hp has no lower cap: that is death.
void CapNumbers(Tmy& tmy) {
  if (tmy.item_total < 0) tmy.item_total = 0;
  if (tmy.hp > tmy.max_hp) tmy.hp = tmy.max_hp;
  if (tmy.mp > tmy.max_mp) tmy.mp = tmy.max_mp;
  if (tmy.mp < 0) tmy.mp = 0;
}

void OpenRecordEntry(Game& game) {
  game.state.phase = RunPhase::kRecordEntryOpen;
  Screen& screen = game.screen;
  screen.SetVisible(Control::entry_box, true);
  screen.SetEnabled(Control::re, false);
}

}  // namespace

void RefreshStatus(Game& game) {
  Tmy& tmy = game.state.tmy;
  tmy.item_total = SumOfItemCounts(tmy);
  ShowStatus(game);
  CapNumbers(tmy);

  DeferredPictureErrors pictures(game.screen);
  LevelUpIfDue(game, pictures);
  const DeathOutcome death = DeathIfDue(game, pictures);
  // A revival ends the refresh: its score is drawn at the next one.
  if (death != DeathOutcome::kRevived) {
    ShowScore(game);
    if (death == DeathOutcome::kRunEnded && tmy.hi_score < game.state.score) {
      OpenRecordEntry(game);
    }
    LastBattleIfDue(game, pictures);
    CapAchievementCounters(tmy.achievements);
    RaiseTitleFlags(tmy);
  }
  pictures.RethrowFirst();
}

void Timer2Timer(Game& game) { RefreshStatus(game); }

}  // namespace pelun3
