// The status refresh, step by step, and the tick of Timer2 that repeats it.
#include "adventure/refresh_status.h"

#include "adventure/achievement_rules.h"
#include "adventure/deferred_picture_errors.h"
#include "adventure/progression.h"
#include "adventure/score.h"
#include "adventure/status_display.h"
#include "core/form_lifecycle.h"
#include "state/game_error.h"
#include "state/record_files.h"
#include "state/wrapping.h"

namespace pelun3 {

int32_t SumOfItemCounts(const Tmy& tmy) {
  int32_t sum = 0;
  for (int32_t count : tmy.item_count) sum = wrap::Add(sum, count);
  return sum;
}

namespace {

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

// A lost display ends the program before anybody can close the window, so
// the run's end writes the achievements as the close would, and at most the
// run in progress is lost. A run that changed none of them since the last
// run's end has nothing to add. The close tells of a failure and asks what
// to do; here nobody has asked to leave, so the run's end says nothing of it.
void SaveAchievementsOfTheRun(Game& game) {
  std::string bytes = AchievementsFileBytes(game.state.tmy.achievements);
  if (bytes == game.session.achievements_at_last_run_end) return;
  try {
    SaveAchievementsAtEnd(game);
    game.session.achievements_at_last_run_end = std::move(bytes);
  } catch (const GameError&) {
  }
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
    if (death == DeathOutcome::kRunEnded) SaveAchievementsOfTheRun(game);
  }
  pictures.RethrowFirst();
}

void Timer2Timer(Game& game) { RefreshStatus(game); }

}  // namespace pelun3
