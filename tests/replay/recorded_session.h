// A game played headless through the real rules with the recorder at its
// handler door, the way the window plays: a player who presses what can be
// pressed, answers boxes both ways, types names, points at list lines, and a
// machine that delivers the timers' ticks in bursts, behind boxes too. Each
// run that ends is handed on with the files the game wrote for it.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "core/game.h"
#include "replay/recorded_saves.h"
#include "replay/recorded_screen.h"
#include "replay/run_recorder.h"
#include "support/fake_screen.h"
#include "support/temp_game_folder.h"

namespace pelun3::testing {

struct EndedRun {
  replay::FinishedRun run;
  // The game's own numbers at the run's end, and the files as they stand
  // then, ex.dat as the close would write it.
  GameState state;
  std::string record_file;
  std::string achievements_file;
  std::string results_sheet;
};

class RecordedSession {
 public:
  RecordedSession(uint32_t seed, std::function<void(const EndedRun&)> ended);

  // One thing the player or the machine does: a press, a list line pointed
  // at, a burst of ticks.
  void Step();
  Game& game() { return game_; }

 private:
  void Run(const char* handler);
  void Ticks(int count);
  bool Usable(Control control) const;
  int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(player_); }
  void Ended(const replay::FinishedRun& run);
  // A folder in my.dat's place makes every save of it fail, until the file
  // is put back.
  void BlockRecordFile(bool blocked);

  TempGameFolder folder_;
  FakeScreen window_;
  SystemRandom random_;
  std::mt19937 player_;
  std::function<void(const EndedRun&)> ended_;
  replay::RunRecorder recorder_;
  replay::RecordedScreen screen_;
  replay::RecordedSaves saves_;
  Game game_;
  int box_depth_ = 0;
};

}  // namespace pelun3::testing
