// Where a recorded run stands, told the same way to the recorder and to the
// checker so that both end a run at the same handler. A run starts with a
// press of the restart button that gets past its question, and ends at the
// first handler after which it is over: at its death or last battle, or at
// the OK of the record entry when it beat the best score.
#pragma once

#include "core/game.h"
#include "replay/replay_file.h"

namespace pelun3::replay {

class RunWatch {
 public:
  enum class Stage { kStarting, kRunning, kFinished, kNoRun };

  // The restart button's handler has returned. `phase_before` is the phase
  // it was pressed in, `answered_yes` whether its question was answered Yes.
  void RestartReturned(RunPhase phase_before, bool answered_yes, RunPhase phase_after);
  // A handler of the run has returned with the game in `phase`.
  void HandlerReturned(RunPhase phase);

  Stage stage() const { return stage_; }
  bool Record() const { return record_entry_opened_; }

 private:
  Stage stage_ = Stage::kStarting;
  bool record_entry_opened_ = false;
};

// The outcome of the run as the game stands at its end: the record entry's
// files only when it opened, and ex.dat as the run's end wrote it.
RunOutcome OutcomeOf(const Game& game, bool record);

// The window as `screen` shows it now, for a run's start.
ScreenSnapshot SnapshotOf(const Screen& screen);

}  // namespace pelun3::replay
