// The ranking server under load: N distinct record runs, played and
// recorded by the replays' headless player, sent by M concurrent clients to
// a server in this process on the loopback address (nothing else is ever
// contacted), while other clients read the page. Bounded in runs and in
// time, it stops by itself and prints one Markdown row:
//   verified runs a second (all, and per verification slot), the answers'
//   p50 and p99 latency, the page's requests a second under that load, and
//   the floor: the checker's own time per run, single-threaded.
//
//   pelun3_ranking_load [--database sqlite|postgresql://...] [--runs N]
//                       [--clients M] [--page-clients K] [--seconds S]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "recorded_session.h"
#include "replay/replay_check.h"
#include "server/ranking_server.h"
#include "server/replay_checker.h"
#include "server/storage.h"
#include "support/temp_game_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using pelun3::ranking::RankingServer;

// The value "sqlite" is a keyword that main turns into a file in a temporary folder; any other
// database value goes to OpenStorage unchanged.
struct Options {
  std::string database = "sqlite";
  int runs = 200;
  int clients = 8;
  int page_clients = 2;
  int seconds = 60;
};

// Accepts only a whole decimal number within low and high. Empty text and trailing characters
// fail, a number too big for long is clamped by strtol and fails the range check, and value stays
// untouched on failure.
bool Number(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Reads name and value pairs; a repeated option keeps its last value, and options may be partly
// filled when the result is false.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--database") {
      options.database = value;
    } else if (name == "--runs") {
      if (!Number(value, 1, 5000, options.runs)) return false;
    } else if (name == "--clients") {
      if (!Number(value, 1, 256, options.clients)) return false;
    } else if (name == "--page-clients") {
      if (!Number(value, 0, 64, options.page_clients)) return false;
    } else if (name == "--seconds") {
      if (!Number(value, 1, 300, options.seconds)) return false;
    } else {
      return false;
    }
  }
  // An odd argc means every name had a value. With "--runs 50 --clients" argc is 4: the loop stops
  // before the lone name, and this line rejects it.
  return argc % 2 == 1;
}

// The first record run of each of `count` sessions, one seed each, played on
// all cores.
std::vector<std::string> RecordRuns(int count) {
  // Sized in full before the threads start, so each thread writes only the slots it claimed and
  // needs no lock.
  std::vector<std::string> runs(static_cast<size_t>(count));
  std::atomic<int> next{0};
  std::vector<std::thread> players;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < threads; ++t) {
    players.emplace_back([&] {
      for (int i = next++; i < count; i = next++) {
        std::string found;
        // The seed follows the slot and not the thread, so the same seeds are played on any number
        // of cores.
        pelun3::testing::RecordedSession session(1000 + static_cast<uint32_t>(i),
                                                 [&](const pelun3::testing::EndedRun& ended) {
                                                   // A session can end several runs; once found is
                                                   // filled, later ones are ignored.
                                                   if (found.empty() && ended.run.record)
                                                     found = ended.run.bytes;
                                                 });
        // The step limit ends a session that never yields a record; its slot stays empty and is
        // dropped after the join, so fewer than count runs may come back.
        for (int step = 0; step < 400000 && found.empty(); ++step) session.Step();
        runs[static_cast<size_t>(i)] = std::move(found);
      }
    });
  }
  for (auto& player : players) player.join();
  std::erase_if(runs, [](const std::string& run) { return run.empty(); });
  return runs;
}

// Sorts its own copy and picks by truncated rank: for 200 values, 0.5 takes index 100, the 101st
// smallest. The min keeps a fraction of 1 inside the vector.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(
        "usage: pelun3_ranking_load [--database sqlite|postgresql://...] [--runs N] "
        "[--clients M] [--page-clients K] [--seconds S]\n",
        stderr);
    return 2;
  }
  const std::filesystem::path tables = std::filesystem::path(PELUN3_GAME_DIR) / "dat";
  std::fprintf(stderr, "recording %d record runs...\n", options.runs);
  const std::vector<std::string> runs = RecordRuns(options.runs);
  if (runs.empty()) {
    std::fputs("no record run was played\n", stderr);
    return 1;
  }
  size_t replay_bytes = 0;
  for (const std::string& run : runs) replay_bytes += run.size();

  // The floor: the checker alone, one run after the other on one core.
  const auto checker = pelun3::ranking::OpenReplayChecker(tables);
  const Clock::time_point floor_start = Clock::now();
  for (const std::string& run : runs) {
    if (!checker->Check(run).valid) {
      std::fputs("a recorded run does not check\n", stderr);
      return 1;
    }
  }
  const double floor_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - floor_start).count() /
      static_cast<double>(runs.size());

  // Declared before the storage and so destroyed after it, which keeps the folder in place while
  // the database is open.
  pelun3::testing::TempFolder folder;
  const std::string address = options.database == "sqlite"
                                  ? "sqlite:" + (folder.Root() / "ranking.sqlite").string()
                                  : options.database;
  const auto storage = pelun3::ranking::OpenStorage(address, options.clients);
  pelun3::ranking::ServerLimits limits;
  limits.posts_per_minute = 1'000'000;  // every client is 127.0.0.1
  limits.verifications = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  limits.threads = options.clients + options.page_clients + 4;
  RankingServer server(*storage, *checker, limits);
  // Port 0 lets the system pick a free port, which the clients read from Port(). Binding comes
  // before any thread starts, since returning past a joinable std::thread would terminate the
  // program.
  if (!server.Bind("127.0.0.1", 0)) {
    std::fputs("cannot bind on the loopback address\n", stderr);
    return 1;
  }
  std::thread serving([&] { server.Serve(); });

  // Checked only before each request, so one already under way may finish after it.
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.seconds);
  std::atomic<size_t> next{0};
  std::atomic<int> refused{0};
  std::atomic<bool> posting{true};
  std::mutex latencies_mutex;
  std::vector<double> latencies;
  std::atomic<long> pages{0};

  const Clock::time_point start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < options.clients; ++c) {
    clients.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.Port());
      client.set_read_timeout(60, 0);
      // Collected per thread and merged once at the end, so the timed loop never waits for the
      // mutex.
      std::vector<double> mine;
      for (size_t i = next++; i < runs.size() && Clock::now() < deadline; i = next++) {
        const Clock::time_point sent = Clock::now();
        auto answer = client.Post("/api/runs", runs[i], "application/octet-stream");
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        // No answer at all counts as refused too. The latency was stored just before, so refused
        // never exceeds the number of latencies.
        if (!answer || answer->status != 201) ++refused;
      }
      std::lock_guard lock(latencies_mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  std::vector<std::thread> readers;
  for (int r = 0; r < options.page_clients; ++r) {
    readers.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.Port());
      while (posting && Clock::now() < deadline) {
        auto page = client.Get("/");
        if (page && page->status == 200) ++pages;
      }
    });
  }
  for (auto& client : clients) client.join();
  // Taken when the last client ends, not from the option: 200 runs done in 8 s give 25 a second,
  // whatever the time limit.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Releases the page readers, which would otherwise go on until the deadline.
  posting = false;
  for (auto& reader : readers) reader.join();
  // Stopped only after every client has joined, and before the join below, which waits for Serve
  // to return.
  server.Stop();
  serving.join();

  const double verified = static_cast<double>(latencies.size() - refused) / seconds;
  // The last column sets the rate per slot against the checker alone: 1200 runs a second on 8
  // slots is 150 each, and a 5 ms floor allows 200, giving 0.75.
  std::printf(
      "| %s | %zu runs (%.1f KiB each), %d clients, %d page readers, %u cores | %.1f | %.1f | "
      "%.1f ms | %.1f ms | %.1f | %.2f ms (%.1f runs/s on one core) | %.2f |\n",
      options.database == "sqlite" ? "SQLite" : "PostgreSQL", latencies.size(),
      static_cast<double>(replay_bytes) / static_cast<double>(runs.size()) / 1024.0,
      options.clients, options.page_clients, std::thread::hardware_concurrency(), verified,
      verified / limits.verifications, Percentile(latencies, 0.5), Percentile(latencies, 0.99),
      static_cast<double>(pages) / seconds, floor_ms, 1000.0 / floor_ms,
      (verified / limits.verifications) / (1000.0 / floor_ms));
  // The row is printed even then. Runs left unsent at the deadline do not count as refused.
  if (refused > 0) {
    std::fprintf(stderr, "%d runs were not stored\n", refused.load());
    return 1;
  }
  return 0;
}
