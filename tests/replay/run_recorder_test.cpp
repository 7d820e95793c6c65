// What the recorder keeps and what it leaves out: the close's question and
// save are no part of a run, a run thrown away by a restart is never handed
// on, and a game on a source of its own records nothing.
#include "replay/run_recorder.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "replay/recorded_saves.h"
#include "replay/recorded_screen.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "replay/replay_handlers.h"
#include "state/game_error.h"
#include "support/fake_screen.h"

namespace pelun3 {
namespace {

using replay::FinishedRun;

// A game on the fake window, recorded at a door this test opens by hand.
class RecordedGame {
 public:
  explicit RecordedGame(bool own_source = true)
      : random_(11),
        recorder_(game_, own_source ? &random_ : nullptr,
                  [this](const FinishedRun& run) { finished.push_back(run); }),
        screen_(window, recorder_),
        saves_(WritingSaveDoor(), recorder_),
        game_(screen_, random_) {
    game_.save_door = &saves_;
    for (size_t line = 0; line < 40; ++line) game_.tables.item_names[line] = "item";
    game_.state.tmy.hi_score = 2000000000;  // no record: no name to type
  }

  void Run(const char* handler) {
    recorder_.HandlerStarts(handler);
    try {
      replay::HandlerNamed(handler)->rule(game_);
    } catch (const GameError&) {
    }
    recorder_.HandlerEnded();
  }

  // Presses and ticks until the run in progress has ended.
  void PlayToTheEnd() {
    for (int press = 0; press < 5000 && game_.state.phase == RunPhase::kRunInProgress; ++press) {
      Run("bouken_bClick");
      if (window.TimerOn(Timer::Timer2)) Run("Timer2Timer");
    }
  }

  replay::RunRecorder& recorder() { return recorder_; }
  const GameTables& tables() const { return game_.tables; }

  testing::FakeScreen window;
  std::vector<FinishedRun> finished;

 private:
  SystemRandom random_;
  replay::RunRecorder recorder_;
  replay::RecordedScreen screen_;
  replay::RecordedSaves saves_;
  Game game_;
};

TEST(RunRecorderTest, TheClosesQuestionAndSaveAreNoPartOfTheRun) {
  RecordedGame game;
  game.Run("reClick");
  game.Run("bouken_bClick");
  // A close refused once, asked again, answered No: the game goes on.
  game.recorder().HandlerStarts("FormClose");
  game.recorder().Saved(false);
  game.recorder().Answered(false);
  game.recorder().HandlerEnded();
  game.PlayToTheEnd();
  ASSERT_EQ(game.finished.size(), 1u);
  const replay::Replay kept = replay::DecodeReplay(game.finished[0].bytes);
  int answers = 0;
  int failed_saves = 0;
  for (const replay::LogEntry& entry : kept.log) {
    answers += entry.kind == replay::LogEntry::Kind::kYesNo ? 1 : 0;
    failed_saves += entry.kind == replay::LogEntry::Kind::kSaveFailed ? 1 : 0;
  }
  EXPECT_EQ(answers, 0);
  // Only the run's end's own save, which fails without a records folder.
  EXPECT_EQ(failed_saves, 1);
  EXPECT_TRUE(replay::CheckReplay(game.finished[0].bytes, replay::TablesOf(game.tables())).valid);
}

TEST(RunRecorderTest, ARunThrownAwayByARestartIsNeverHandedOn) {
  RecordedGame game;
  game.Run("reClick");
  game.Run("bouken_bClick");
  game.window.answers = {true};
  game.Run("reClick");
  game.PlayToTheEnd();
  ASSERT_EQ(game.finished.size(), 1u) << "only the second run ended";
  const replay::Replay kept = replay::DecodeReplay(game.finished[0].bytes);
  EXPECT_EQ(kept.start.state.phase, RunPhase::kRunInProgress) << "it starts at the restart";
  ASSERT_GE(kept.log.size(), 2u);
  EXPECT_EQ(kept.log[1].kind, replay::LogEntry::Kind::kYesNo);
  EXPECT_TRUE(replay::CheckReplay(game.finished[0].bytes, replay::TablesOf(game.tables())).valid);
}

TEST(RunRecorderTest, AGameOnASourceOfItsOwnRecordsNothing) {
  RecordedGame game(false);
  game.Run("reClick");
  game.PlayToTheEnd();
  EXPECT_TRUE(game.finished.empty());
}

}  // namespace
}  // namespace pelun3
