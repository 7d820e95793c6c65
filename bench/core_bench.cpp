// The rules alone, timed on a window that shows nothing: one status refresh
// of a run in progress (Timer2 repeats it a hundred times a second) and whole
// adventure turns played from new game to the end of the run, over and over.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "commands/new_game.h"
#include "null_screen.h"
#include "state/record_files.h"

namespace pelun3::bench {
namespace {

// A game on the null window with the tables and record of the built game
// folder, as the window loads them at start-up, and a run started.
class BenchGame {
 public:
  BenchGame() : game_(screen_, random_, GamePaths(PELUN3_BENCH_GAME_DIR)) {
    LoadData(game_.paths, game_.state, game_.tables, game_.load);
    random_.Seed(20261219);
    reClick(game_);
  }

  Game& game() { return game_; }
  bool RunInProgress() const { return screen_.TimerOn(Timer::Timer2); }

 private:
  NullScreen screen_;
  SystemRandom random_;
  Game game_;
};

void BM_RefreshStatus(benchmark::State& bench_state) {
  BenchGame bench_game;
  for (auto _ : bench_state) {
    RefreshStatus(bench_game.game());
  }
}
BENCHMARK(BM_RefreshStatus);

// Runs end by death or by the last battle; a new game follows at once, outside
// the timing, so every timed turn belongs to a run in progress.
void BM_AdventureTurn(benchmark::State& bench_state) {
  BenchGame bench_game;
  for (auto _ : bench_state) {
    bouken_bClick(bench_game.game());
    if (!bench_game.RunInProgress()) {
      bench_state.PauseTiming();
      reClick(bench_game.game());
      bench_state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AdventureTurn);

}  // namespace
}  // namespace pelun3::bench

BENCHMARK_MAIN();
