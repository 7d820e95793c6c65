// The ranking server running in the test's process on a free loopback port,
// on a fresh database of the test program's engine, with a clock the test
// moves and a checker the test tells what each replay holds.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/ranking_server.h"
#include "server/run_check.h"
#include "server/storage.h"
#include "test_database.h"

namespace pelun3::ranking::testing {

// Knows the runs the test gave it; any other bytes are an invalid replay.
class TableChecker final : public RunChecker {
 public:
  void Add(const std::string& replay, const CheckedRun& run) {
    std::lock_guard lock(mutex_);
    runs_[replay] = run;
  }
  CheckedRun Check(std::string_view replay) const override {
    std::lock_guard lock(mutex_);
    const auto found = runs_.find(std::string(replay));
    if (found != runs_.end()) return found->second;
    CheckedRun invalid;
    invalid.reason = "the replay's checksum does not match its content";
    return invalid;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, CheckedRun> runs_;
};

// A valid record run of the given name (Shift_JIS) and score, its digest
// made from its replay bytes.
CheckedRun RecordRun(const std::string& replay, const std::string& name, int32_t score);

class RunningServer {
 public:
  // `checker` null: the table checker above, reachable as table().
  explicit RunningServer(ServerLimits limits = TestLimits(), const RunChecker* checker = nullptr);
  ~RunningServer();

  static ServerLimits TestLimits();

  TableChecker& table() { return table_; }
  TestDatabase& database() { return *database_; }
  Storage& storage() { return *storage_; }
  // The clock the server reads, in microseconds since 1970.
  std::atomic<int64_t>& now_us() { return now_us_; }
  int port() const { return server_->Port(); }
  std::unique_ptr<httplib::Client> Client() const;

  // POST /api/runs with the replay as an octet stream.
  httplib::Result Send(const std::string& replay) const;

 private:
  TableChecker table_;
  std::unique_ptr<TestDatabase> database_;
  std::unique_ptr<Storage> storage_;
  std::atomic<int64_t> now_us_;
  std::unique_ptr<RankingServer> server_;
  std::thread thread_;
};

// The value of a top-level number or string field of a flat JSON answer
// ("id", "rank", "error"); empty when absent. Enough for the API's answers.
std::string JsonField(const std::string& json, const std::string& field);

}  // namespace pelun3::ranking::testing
