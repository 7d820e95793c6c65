#include "replay/run_watch.h"

#include "state/record_files.h"

namespace pelun3::replay {

void RunWatch::RestartReturned(RunPhase phase_before, bool answered_yes, RunPhase phase_after) {
  if (stage_ != Stage::kStarting) return;
  // From the title or a run that is over the button asks nothing, or asks
  // and starts on Yes; during a run, Yes throws the run away for a new one.
  // Either way a run has started only when one is in progress after it and
  // the question, if any, was answered Yes.
  const bool asked = phase_before != RunPhase::kTitle;
  const bool started = phase_after == RunPhase::kRunInProgress && (!asked || answered_yes);
  stage_ = started ? Stage::kRunning : Stage::kNoRun;
}

void RunWatch::HandlerReturned(RunPhase phase) {
  if (stage_ != Stage::kRunning) return;
  if (phase == RunPhase::kRecordEntryOpen) record_entry_opened_ = true;
  if (phase == RunPhase::kRunOver) stage_ = Stage::kFinished;
}

RunOutcome OutcomeOf(const Game& game, bool record) {
  const GameState& state = game.state;
  RunOutcome outcome;
  outcome.phase = state.phase;
  outcome.record = record;
  outcome.score = state.score;
  outcome.level = state.tmy.lv;
  outcome.days_left = state.tmy.days_left;
  outcome.name = state.tmy.name;
  if (record) {
    outcome.record_file = RecordFileBytes(state);
    outcome.results_sheet =
        ResultsSheetBytes(state, game.tables, game.screen.Caption(Control::score_l));
  }
  outcome.achievements_file = AchievementsFileBytes(state.tmy.achievements);
  outcome.state = StateDigest(state);
  return outcome;
}

ScreenSnapshot SnapshotOf(const Screen& screen) {
  ScreenSnapshot snapshot;
  for (int c = 0; c < kControlCount; ++c) {
    const auto control = static_cast<Control>(c);
    if (control != Control::entry_l)
      snapshot.captions[static_cast<size_t>(c)] = screen.Caption(control);
    if (screen.Enabled(control)) snapshot.enabled |= uint32_t{1} << c;
    if (screen.Visible(control)) snapshot.visible |= uint32_t{1} << c;
  }
  for (size_t t = 0; t < snapshot.timers.size(); ++t) {
    snapshot.timers[t] = screen.TimerOn(static_cast<Timer>(t));
  }
  for (int32_t line = 0; line < screen.ListCount(); ++line) {
    snapshot.list_lines.push_back(screen.ListLine(line));
  }
  return snapshot;
}

}  // namespace pelun3::replay
