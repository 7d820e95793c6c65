// The ranking's HTTP server: the JSON API, the page, the stored replays and
// the limits that keep one client from starving the others.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/run_check.h"
#include "server/storage.h"

namespace pelun3::ranking {

struct ServerLimits {
  // The largest replay taken; a larger body is refused unread.
  size_t max_replay_bytes = 256 * 1024;
  // Runs one address may send a minute.
  int posts_per_minute = 10;
  // Replays checked at once, and how long a run waits for a turn before it
  // is refused as "busy".
  int verifications = 4;
  std::chrono::milliseconds verification_wait{10000};
  // Threads serving connections: a client that is slow to send holds one.
  int threads = 32;
  // A client that sends nothing (or takes nothing) for this long loses the
  // connection; an idle kept-alive connection is closed sooner.
  std::chrono::seconds read_timeout{10};
  std::chrono::seconds write_timeout{10};
  std::chrono::seconds keep_alive_timeout{5};
  // Behind a reverse proxy, the client is the last address of
  // X-Forwarded-For (the one the proxy added), not the proxy itself.
  bool behind_proxy = false;
};

// Microseconds since 1970, UTC: the time runs are received.
using Clock = std::function<int64_t()>;
int64_t SystemNowUs();

class RankingServer {
 public:
  RankingServer(Storage& storage, const RunChecker& checker, ServerLimits limits,
                Clock clock = SystemNowUs);
  ~RankingServer();
  RankingServer(const RankingServer&) = delete;
  RankingServer& operator=(const RankingServer&) = delete;

  // Binds to `host`:`port` (0 for any free port); false when it cannot.
  bool Bind(const std::string& host, int port);
  int Port() const;
  // Serves until Stop; returns false when serving failed.
  bool Serve();
  // From any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelun3::ranking
