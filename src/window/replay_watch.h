// Watching a replay: the run plays again through the rules on a game of its
// own, and the window shows it (pictures, sounds, typed messages) at the pace
// it was played: a tick of the refresh takes 10 ms, one of the title 5 ms,
// and a message is typed as it was. Space pauses and goes on, the right
// arrow runs twice as fast each time (up to 16 times), Esc closes the
// window. The boxes of the run are not opened again: their answers, and the
// ticks behind them, are played at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "replay/replay_file.h"
#include "replay/replay_run.h"
#include "window/Unit1.h"

namespace pelun3 {

class ReplayWatch final : public QObject {
 public:
  // `form` was made with WindowOptions::watching; `replay` has been found
  // valid against `tables`.
  ReplayWatch(TForm1& form, const replay::Replay& replay, const GameTables& tables);

  // Shows the run's start and plays it from there.
  void Start();
  bool Paused() const { return paused_; }
  int Speed() const { return speed_; }
  // Whether the run has been played to its end.
  bool Ended() const { return ended_; }

 private:
  void StepOnce();
  void TogglePause();
  void Faster();
  // The typed display at the watch's speed.
  TypingClock ScaledClock() const;

  TForm1& form_;
  replay::ReplayRun run_;
  QTimer step_;
  int speed_ = 1;
  bool paused_ = false;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace pelun3
