// The checker's speed on a full 365-day run: the replay of a run played from
// a new game to its last battle is checked over and over, beside the floor,
// the rules' own cost for the same presses and ticks on a window that shows
// nothing (the same handlers, from the same start, in the same order). The
// figures are medians over many repetitions, printed as a line of the table
// and a ratio; no figure is asserted here.
//
//   pelun3_replay_bench REPETITIONS [PELUN3_EXECUTABLE]
//
// With the executable, the wall time of `pelun3 --verify FILE` as a process
// is measured too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "adventure/adventure_turn.h"
#include "commands/magic_and_training.h"
#include "commands/new_game.h"
#include "null_screen.h"
#include "replay/recorded_saves.h"
#include "replay/recorded_screen.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "replay/replay_handlers.h"
#include "replay/run_recorder.h"
#include "state/game_error.h"
#include "state/record_files.h"

namespace pelun3::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A best score no run reaches: the run ends at its last battle without the
// record entry, so no read of the player's part is needed.
constexpr int32_t kUnbeatable = 2000000000;

// A game on the window that shows nothing, recorded at its handler door.
struct RecordedGame {
  RecordedGame(Screen& window, SystemRandom& random, const GameTables& tables,
               std::function<void(const replay::FinishedRun&)> finished)
      : recorder(game, &random, std::move(finished)),
        screen(window, recorder),
        saves(WritingSaveDoor(), recorder),
        game(screen, random) {
    game.save_door = &saves;
    game.tables = tables;
    game.state.tmy.hi_score = kUnbeatable;
  }
  replay::RunRecorder recorder;
  replay::RecordedScreen screen;
  replay::RecordedSaves saves;
  Game game;
};

struct FullRun {
  std::string bytes;
  replay::Replay replay;
};

// Plays runs of a careful player (magic when HP is low, a pause of 10 to 50
// ticks between presses) until one lives to its last battle.
FullRun RecordAFullRun(const GameTables& tables) {
  for (uint32_t seed = 1;; ++seed) {
    NullScreen window;
    SystemRandom random(seed);
    std::mt19937 player(seed);
    std::optional<replay::FinishedRun> finished;
    RecordedGame recorded_game(window, random, tables,
                               [&](const replay::FinishedRun& run) { finished = run; });
    Game& recorded = recorded_game.game;
    replay::RunRecorder& recorder = recorded_game.recorder;
    const auto run = [&](const char* name) {
      recorder.HandlerStarts(name);
      try {
        replay::HandlerNamed(name)->rule(recorded);
      } catch (const GameError&) {
      }
      recorder.HandlerEnded();
    };
    run("reClick");
    while (!finished) {
      const Tmy& hero = recorded.state.tmy;
      run(hero.hp * 2 < hero.max_hp && hero.mp >= 2 ? "magic_bClick" : "bouken_bClick");
      const int ticks = std::uniform_int_distribution<int>(10, 50)(player);
      for (int tick = 0; tick < ticks && !finished && window.TimerOn(Timer::Timer2); ++tick) {
        run("Timer2Timer");
      }
    }
    if (finished->bytes.empty()) continue;
    replay::Replay replay = replay::DecodeReplay(finished->bytes);
    if (replay.outcome.days_left <= 0) return {finished->bytes, std::move(replay)};
  }
}

// The rules alone for the replay's handlers, from its start, on the window
// that shows nothing.
void PlayTheFloor(const replay::Replay& replay, const GameTables& tables) {
  NullScreen window;
  SystemRandom random;
  random.MoveTo(replay.start.random);
  Game game(window, random);
  game.tables = tables;
  game.state = replay.start.state;
  for (const replay::LogEntry& entry : replay.log) {
    // The saves fail here as they failed in the run: there is no records
    // folder.
    if (entry.kind != replay::LogEntry::Kind::kHandler) continue;
    const replay::ReplayHandler* handler = replay::HandlerNumbered(entry.handler);
    for (uint32_t repeat = 0; repeat < entry.repeats; ++repeat) {
      try {
        handler->rule(game);
      } catch (const GameError&) {
      }
    }
  }
  if (replay::StateDigest(game.state) != replay.outcome.state) {
    std::fprintf(stderr, "the floor did not reach the replay's end\n");
    std::exit(1);
  }
}

template <typename Action>
double MedianMicroseconds(int repetitions, Action&& action) {
  std::vector<double> samples;
  for (int i = 0; i < repetitions; ++i) {
    const Clock::time_point start = Clock::now();
    action();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// `pelun3 --verify FILE`, started and waited for.
void RunVerify(const char* executable, const std::string& file) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Its verdict is read from its status; the JSON goes nowhere.
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) ::dup2(nowhere, STDOUT_FILENO);
    ::execl(executable, executable, "--verify", file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "pelun3 --verify did not find the replay valid\n");
    std::exit(1);
  }
}

}  // namespace
}  // namespace pelun3::bench

int main(int argc, char** argv) {
  using namespace pelun3;
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
  const replay::ReplayTables tables =
      replay::TablesFromFolder(std::filesystem::path(PELUN3_BENCH_GAME_DIR) / "dat");
  const bench::FullRun run = bench::RecordAFullRun(tables.tables);
  uint64_t presses = 0;
  uint64_t ticks = 0;
  for (const replay::LogEntry& entry : run.replay.log) {
    if (entry.kind != replay::LogEntry::Kind::kHandler) continue;
    (entry.handler == replay::HandlerNamed("Timer2Timer")->number ? ticks : presses) +=
        entry.repeats;
  }

  const double checker = bench::MedianMicroseconds(repetitions, [&] {
    if (!replay::CheckReplay(run.bytes, tables).valid) std::exit(1);
  });
  const double floor = bench::MedianMicroseconds(
      repetitions, [&] { bench::PlayTheFloor(run.replay, tables.tables); });
  std::fprintf(stderr,
               "replay of a full run: %zu bytes, %llu presses, %llu ticks, days left %d\n"
               "checker %.0f us, floor %.0f us, ratio %.2f\n",
               run.bytes.size(), static_cast<unsigned long long>(presses),
               static_cast<unsigned long long>(ticks), run.replay.outcome.days_left, checker, floor,
               checker / floor);
  std::printf(
      "| `--verify`'s check of a full 365-day run (%zu bytes, %llu presses, %llu ticks), "
      "one core | %.2f ms | the rules alone: %.2f ms (%.2f×) | under 50 ms, at most 2× "
      "the rules | %s | %.2f ms |\n",
      run.bytes.size(), static_cast<unsigned long long>(presses),
      static_cast<unsigned long long>(ticks), checker / 1000, floor / 1000, checker / floor,
      checker < 50000 && checker <= 2 * floor ? "met" : "**missed**", floor / 1000);
  if (argc > 2) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("pelun3-bench-" + std::to_string(::getpid()) + ".replay"))
                                 .string();
    std::ofstream(file, std::ios::binary) << run.bytes;
    const double process = bench::MedianMicroseconds(std::max(5, repetitions / 5),
                                                     [&] { bench::RunVerify(argv[2], file); });
    std::filesystem::remove(file);
    std::printf(
        "| `pelun3 --verify FILE` of that run, the whole process | %.2f ms | — | under "
        "50 ms | %s | — |\n",
        process / 1000, process < 50000 ? "met" : "**missed**");
  }
  return 0;
}
