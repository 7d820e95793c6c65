// Runs the game's driver and the reference window one after the other, round
// after round, and prints the comparison as rows of a Markdown table: time
// from spawn to the first paint, peak memory, CPU and wakeups a second over a
// span of a run in progress and of the title flicker, and the frames painted
// a second in both against the display's refresh rate. The machine is shared
// and noisy, so each ratio is taken within one round, between neighbours in
// time, and the median over the rounds is reported. Each row also names the
// floor of the stack: for start-up and memory the floor window (the
// reference with the SDL2 device and the three fonts the design rules in);
// for the title the reference window with the flicker's 5 ms timer doing
// nothing in place of its 10 ms refresh (the title refreshes no caption);
// for a run the reference itself, whose 10 ms timer is all a run's rules ask
// of the event loop.
//
// Usage: pelun3_process_compare ROUNDS SECONDS REFERENCE FLOOR GAME_DRIVER
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The X server's CPU over a span, given beside the threads of the game.
const std::string kXServer = "the X server apart";

// What one run of a compared program reported, and what the parent saw.
struct Sample {
  double startup_ms = 0;      // until the first paint event
  double first_frame_ms = 0;  // until the first frame has been painted and sent
  double max_rss_mib = 0;
  std::map<std::string, double> cpu_percent;  // by phase: CPU s per wall s
  std::map<std::string, double> frame_rate;   // by phase: frames per wall s
  // by phase, then by thread: wakeups per wall s
  std::map<std::string, std::map<std::string, double>> wakeup_rate;
  // by phase, then by thread: CPU s per wall s, in per cent
  std::map<std::string, std::map<std::string, double>> thread_cpu_percent;
  double refresh_hz = 0;  // the screen's, as Qt reports it
};

int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Sample RunOnce(const std::string& program, const std::string& seconds,
               const std::string& mode = {}) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> args{const_cast<char*>(program.c_str()), const_cast<char*>(seconds.c_str())};
  if (!mode.empty()) args.push_back(const_cast<char*>(mode.c_str()));
  args.push_back(nullptr);
  const int64_t spawned = SteadyNanoseconds();
  pid_t child = 0;
  const int spawn_error =
      posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawn_error != 0) throw std::runtime_error("cannot start " + program);

  std::string report;
  char buffer[512];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " failed:\n" + report);

  Sample sample;
  sample.max_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  std::istringstream lines(report);
  for (std::string key; lines >> key;) {
    if (key == "first_paint") {
      int64_t painted = 0;
      lines >> painted;
      sample.startup_ms = static_cast<double>(painted - spawned) / 1e6;
    } else if (key == "first_frame") {
      int64_t sent = 0;
      lines >> sent;
      sample.first_frame_ms = static_cast<double>(sent - spawned) / 1e6;
    } else if (key == "cpu") {
      std::string phase;
      double cpu = 0;
      double wall = 0;
      lines >> phase >> cpu >> wall;
      sample.cpu_percent[phase] = 100.0 * cpu / wall;
    } else if (key == "frames") {
      std::string phase;
      double frames = 0;
      double wall = 0;
      lines >> phase >> frames >> wall;
      sample.frame_rate[phase] = frames / wall;
    } else if (key == "wakeups") {
      std::string phase;
      std::string thread;
      double wakeups = 0;
      double wall = 0;
      lines >> phase >> thread >> wakeups >> wall;
      sample.wakeup_rate[phase][thread] += wakeups / wall;
    } else if (key == "threadcpu") {
      std::string phase;
      std::string thread;
      double cpu = 0;
      double wall = 0;
      lines >> phase >> thread >> cpu >> wall;
      sample.thread_cpu_percent[phase][thread] += 100.0 * cpu / wall;
    } else if (key == "xserver") {
      // Shown beside the game's threads, and not part of its sum.
      std::string phase;
      double cpu = 0;
      double wall = 0;
      lines >> phase >> cpu >> wall;
      sample.thread_cpu_percent[phase][kXServer] += 100.0 * cpu / wall;
    } else if (key == "refresh") {
      lines >> sample.refresh_hz;
    }
  }
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Comparison {
  std::string what;
  std::string unit;
  double limit;
  std::vector<double> game, reference, ratio;
  std::string floor_is;
  std::vector<double> floor, over_floor;
  std::string yardstick = "bare Qt window";
  // The limit bounds pelun3's own figure rather than its ratio.
  bool absolute = false;
  // By thread, pelun3's figures round by round, shown beside the total.
  std::map<std::string, std::vector<double>> by_thread{};
};

double TotalWakeups(const Sample& sample, const std::string& phase) {
  double total = 0;
  for (const auto& [thread, rate] : sample.wakeup_rate.at(phase)) total += rate;
  return total;
}

// The game's CPU of one phase by thread, beside its total.
void AddThreadCpu(Comparison& comparison, const Sample& game, const std::string& phase) {
  for (const auto& [thread, percent] : game.thread_cpu_percent.at(phase)) {
    comparison.by_thread[thread].push_back(percent);
  }
}

// The game's wakeups of one phase against the reference's of its floor mode.
void AddWakeups(Comparison& comparison, const Sample& game, const std::string& phase,
                const Sample& floor, const std::string& floor_mode) {
  const double total = TotalWakeups(game, phase);
  const double floor_total = TotalWakeups(floor, floor_mode);
  comparison.game.push_back(total);
  comparison.reference.push_back(floor_total);
  comparison.ratio.push_back(total / floor_total);
  comparison.floor.push_back(floor_total);
  comparison.over_floor.push_back(total / floor_total);
  for (const auto& [thread, rate] : game.wakeup_rate.at(phase))
    comparison.by_thread[thread].push_back(rate);
}

void Add(Comparison& comparison, double game, double reference) {
  comparison.game.push_back(game);
  comparison.reference.push_back(reference);
  comparison.ratio.push_back(game / reference);
}

void AddFloor(Comparison& comparison, double game, double floor) {
  comparison.floor.push_back(floor);
  comparison.over_floor.push_back(game / floor);
}

// Both start-up moments of one start of each program.
void AddStartUps(Comparison& paint_event, Comparison& first_frame, const Sample& game,
                 const Sample& reference, const Sample& floor) {
  Add(paint_event, game.startup_ms, reference.startup_ms);
  AddFloor(paint_event, game.startup_ms, floor.startup_ms);
  Add(first_frame, game.first_frame_ms, reference.first_frame_ms);
  AddFloor(first_frame, game.first_frame_ms, floor.first_frame_ms);
}

// Every sample behind a row, for the log.
void LogSamples(const Comparison& comparison) {
  std::fprintf(stderr, "%s (pelun3 / reference / floor):", comparison.what.c_str());
  for (size_t i = 0; i < comparison.game.size(); ++i) {
    std::fprintf(stderr, " %.2f/%.2f/%.2f", comparison.game[i], comparison.reference[i],
                 comparison.floor[i]);
  }
  std::fprintf(stderr, "\n");
}

void PrintRow(const Comparison& comparison) {
  LogSamples(comparison);
  const double ratio = Median(comparison.ratio);
  const double game = Median(comparison.game);
  std::string threads;
  for (const auto& [thread, rates] : comparison.by_thread) {
    char part[128];
    const double rate = Median(rates);
    // Threads that did nothing are left out.
    if (rate < 0.005) continue;
    std::snprintf(part, sizeof part, rate < 10 ? "%s%s %.2f" : "%s%s %.0f",
                  threads.empty() ? " (" : ", ", thread.c_str(), rate);
    threads += part;
  }
  if (!threads.empty()) threads += ")";
  if (comparison.absolute) {
    std::printf("| %s | %.2f %s%s | %s: %.2f %s | at most %.0f %s | %s |", comparison.what.c_str(),
                game, comparison.unit.c_str(), threads.c_str(), comparison.yardstick.c_str(),
                Median(comparison.reference), comparison.unit.c_str(), comparison.limit,
                comparison.unit.c_str(), game <= comparison.limit ? "met" : "**missed**");
  } else {
    std::printf("| %s | %.2f %s%s | %s: %.2f %s | %.2f × (at most %.2f ×) | %s |",
                comparison.what.c_str(), game, comparison.unit.c_str(), threads.c_str(),
                comparison.yardstick.c_str(), Median(comparison.reference), comparison.unit.c_str(),
                ratio, comparison.limit, ratio <= comparison.limit ? "met" : "**missed**");
  }
  if (comparison.floor_is.empty()) {
    std::printf(" — |\n");
  } else {
    std::printf(" %s: %.2f %s; pelun3 = %.2f × the floor |\n", comparison.floor_is.c_str(),
                Median(comparison.floor), comparison.unit.c_str(), Median(comparison.over_floor));
  }
}

constexpr int kExtraStartsPerRound = 4;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s ROUNDS SECONDS REFERENCE FLOOR GAME_DRIVER\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::string seconds = argv[2];
  const std::string with_fonts = "reference + SDL2 device + the three IPA faces";
  const std::string title_floor =
      "reference with a 5 ms timer doing nothing instead of its 10 ms one";
  const std::string run_floor = "the reference itself (its 10 ms timer)";
  Comparison startup{
      "Start-up until the first paint event", "ms", 1.4, {}, {}, {}, with_fonts, {}, {}};
  Comparison first_frame{"Start-up until the first frame is painted and sent",
                         "ms",
                         1.4,
                         {},
                         {},
                         {},
                         with_fonts,
                         {},
                         {}};
  Comparison memory{"Peak memory (max RSS)", "MiB", 1.35, {}, {}, {}, with_fonts, {}, {}};
  Comparison run{"CPU over " + seconds + " s of a run in progress (Timer2, 10 ms)",
                 "% of a core",
                 2.5,
                 {},
                 {},
                 {},
                 run_floor,
                 {},
                 {}};
  Comparison title{"CPU over " + seconds + " s of the title flicker (Timer3, 5 ms)",
                   "% of a core",
                   3.0,
                   {},
                   {},
                   {},
                   title_floor,
                   {},
                   {}};
  Comparison run_wakeups{"Wakeups a second during a run in progress, all threads",
                         "/s",
                         150,
                         {},
                         {},
                         {},
                         run_floor,
                         {},
                         {}};
  Comparison title_wakeups{"Wakeups a second on the title screen, all threads",
                           "/s",
                           250,
                           {},
                           {},
                           {},
                           title_floor,
                           {},
                           {}};
  Comparison run_frames{
      "Frames painted a second during a run in progress", "/s", 1.1, {}, {}, {}, {}, {}, {}};
  Comparison title_frames{
      "Frames painted a second on the title screen", "/s", 1.1, {}, {}, {}, {}, {}, {}};
  for (Comparison* frames : {&run_frames, &title_frames})
    frames->yardstick = "the display's refresh rate";
  for (Comparison* wakeups : {&run_wakeups, &title_wakeups}) {
    wakeups->yardstick = wakeups->floor_is;
    wakeups->floor_is.clear();
    wakeups->absolute = true;
  }
  try {
    for (int round = 0; round < rounds; ++round) {
      // A start-up lasts a tenth of a second and the machine's noise is of
      // that size, so each round adds a few starts without the long spans.
      for (int start = 0; start < kExtraStartsPerRound; ++start) {
        const Sample reference_start = RunOnce(argv[3], "0", "still");
        const Sample floor_start = RunOnce(argv[4], "0");
        const Sample game_start = RunOnce(argv[5], "0");
        AddStartUps(startup, first_frame, game_start, reference_start, floor_start);
      }
      const Sample reference = RunOnce(argv[3], seconds, "still");
      const Sample floor = RunOnce(argv[4], seconds);
      const Sample game = RunOnce(argv[5], seconds);
      const Sample ticking = RunOnce(argv[3], seconds, "title");
      AddStartUps(startup, first_frame, game, reference, floor);
      Add(memory, game.max_rss_mib, reference.max_rss_mib);
      AddFloor(memory, game.max_rss_mib, floor.max_rss_mib);
      Add(run, game.cpu_percent.at("run"), reference.cpu_percent.at("still"));
      AddFloor(run, game.cpu_percent.at("run"), reference.cpu_percent.at("still"));
      Add(title, game.cpu_percent.at("title"), reference.cpu_percent.at("still"));
      AddFloor(title, game.cpu_percent.at("title"), ticking.cpu_percent.at("title"));
      AddThreadCpu(run, game, "run");
      AddThreadCpu(title, game, "title");
      AddWakeups(run_wakeups, game, "run", reference, "still");
      AddWakeups(title_wakeups, game, "title", ticking, "title");
      Add(run_frames, game.frame_rate.at("run"), game.refresh_hz);
      AddFloor(run_frames, game.frame_rate.at("run"), game.refresh_hz);
      Add(title_frames, game.frame_rate.at("title"), game.refresh_hz);
      AddFloor(title_frames, game.frame_rate.at("title"), game.refresh_hz);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  for (const Comparison* comparison : {&startup, &first_frame, &memory, &title, &run,
                                       &title_wakeups, &run_wakeups, &title_frames, &run_frames}) {
    PrintRow(*comparison);
  }
  return 0;
}
