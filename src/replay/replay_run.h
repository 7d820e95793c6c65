// A replay played through the rules on the replay screen, a handler at a
// time: the checker plays it to the end at once, the window's watch steps it
// at the pace it was played and shows it. Only the log feeds the rules: the
// answers of the boxes (with the ticks that ran behind them), the list line,
// the name, which pictures and saves failed. A handler the player could not
// have reached then is refused.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/save_door.h"
#include "replay/replay_file.h"
#include "replay/replay_handlers.h"
#include "replay/replay_screen.h"
#include "replay/run_watch.h"

namespace pelun3::replay {

// Why a log cannot be the run it claims. Not a std::exception: it passes
// the catch that stands for the window's handler door.
struct ReplayRefused {
  std::string reason;
};

class ReplayRun final : public PlayerPart {
 public:
  // `shown`, when given, is a window that shows the run as it plays.
  ReplayRun(const Replay& replay, const GameTables& tables, Screen* shown = nullptr);
  ReplayRun(const ReplayRun&) = delete;
  ReplayRun& operator=(const ReplayRun&) = delete;

  // Runs the next handler the player's side ran (the ticks behind its boxes
  // with it) and returns it; none once the run has ended. Throws
  // ReplayRefused.
  const ReplayHandler* Step();
  // Plays the log to the run's end. Throws ReplayRefused, also when the log
  // stops before the run has ended.
  void Play();

  // Shows the window as the run started, on the watching window.
  void ShowStart() { screen_.ShowStart(); }
  const Game& game() const { return game_; }
  bool Record() const { return watch_.Record(); }
  // The game as the press that started the run left it, the ticks behind
  // its question included.
  const GameState& Started() const { return started_; }
  uint64_t HandlersRun() const { return handlers_run_; }

  bool Answer() override;
  void BoxClosed() override;
  int32_t ListSelection() override;
  std::string TypedText() override;
  bool PictureFails() override;
  bool SaveFails() override;

 private:
  struct LogEnded {};
  struct RunEnded {};

  bool AtEnd() const { return repeats_left_ == 0 && next_ == log_.size(); }
  const LogEntry& Peek() const;
  const LogEntry& Take();
  bool Fails(LogEntry::Kind kind, int32_t& went_through);
  const LogEntry& Read(LogEntry::Kind kind);
  const LogEntry& BoxEnd(LogEntry::Kind kind);
  void RunHandler(const ReplayHandler& handler, bool behind_box);

  // A save writes nothing here: it goes through, or fails as it failed in
  // the run.
  class ReplaySaves final : public SaveDoor {
   public:
    explicit ReplaySaves(PlayerPart& player) : player_(player) {}
    void Save(const std::function<void()>&) override;

   private:
    PlayerPart& player_;
  };

  const std::vector<LogEntry>& log_;
  size_t next_ = 0;
  uint32_t repeats_left_ = 0;
  int32_t pictures_loaded_ = 0;
  int32_t saves_made_ = 0;
  bool answered_yes_ = false;
  bool ended_ = false;
  uint64_t handlers_run_ = 0;
  RunWatch watch_;
  GameState started_;
  SystemRandom random_;
  ReplaySaves saves_{*this};
  // The game holds the screen, which is made next, and the screen the
  // game's state.
  Game game_{screen_, random_};
  ReplayScreen screen_;
};

}  // namespace pelun3::replay
