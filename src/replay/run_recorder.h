// The recorder: the window tells it of every handler at its one handler door
// and of every answer the rules read back from the player, and it keeps the
// run in progress as a replay. A run's file is handed on when the run ends.
// It only listens: nothing it does reaches the rules or the window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "replay/replay_file.h"
#include "replay/replay_handlers.h"
#include "replay/run_watch.h"

namespace pelun3::replay {

struct FinishedRun {
  std::string bytes;    // the replay file
  bool record = false;  // the run beat the best score
};

class RunRecorder {
 public:
  // `random` is the game's own source: a run starts from where it stands. A
  // game on a source of its own (a test's) cannot be replayed: without
  // `random` nothing is recorded.
  RunRecorder(const Game& game, const SystemRandom* random,
              std::function<void(const FinishedRun&)> finished);

  // The handler door, around every handler the window runs.
  void HandlerStarts(std::string_view name);
  void HandlerEnded();

  // The reads the rules make of the player, as the window answers them.
  void Answered(bool yes);
  void BoxClosed();
  void ListSelectionRead(int32_t position);
  void TypedTextRead(const std::string& text);
  void PictureLoaded(bool loaded);
  // The save door: whether a save the rules made went through.
  void Saved(bool saved);

 private:
  struct Recording {
    Replay replay;
    RunWatch watch;
    uint64_t handler_runs = 0;
  };
  struct Frame {
    const ReplayHandler* handler;
    RunPhase phase_before;
    bool answered_yes = false;
    bool opened_candidate = false;
  };

  Recording StartOfRun() const;
  void Append(const LogEntry& entry);
  bool InRun() const;
  void Read(LogEntry entry);
  void Finish(Recording& recording);

  const Game& game_;
  const SystemRandom* random_;
  std::function<void(const FinishedRun&)> finished_;
  std::vector<Frame> frames_;
  // The run in progress, and the run a press of the restart button may be
  // starting: its question may still be open, with the old run's ticks
  // going on behind it, which both keep.
  std::optional<Recording> current_;
  std::optional<Recording> candidate_;
  // The pictures loaded and the saves made since the last entry: a failure
  // is kept with the number of those that went through before it.
  int32_t pictures_loaded_ = 0;
  int32_t saves_made_ = 0;
  std::optional<Digest> tables_digest_;
};

}  // namespace pelun3::replay
