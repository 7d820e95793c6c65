/*
 * Runs a real ranking server on a thread of the test program and talks to it over loopback HTTP.
 * The constructor opens the database and storage, binds a port and only then starts the thread;
 * the destructor stops the server before it joins. The clock is atomic because the test moves it
 * while server threads read it.
 */
#include "running_server.h"

#include <functional>

#include <gtest/gtest.h>

namespace pelun3::ranking::testing {

CheckedRun RecordRun(const std::string& replay, const std::string& name, int32_t score) {
  CheckedRun run;
  run.valid = true;
  run.record = true;
  run.name = name;
  run.score = score;
  run.level = 7;
  run.days_left = 0;
  // Made from the replay bytes alone, so the same replay gives the same digest whatever its name
  // or score.
  run.digest = "digest-" + std::to_string(std::hash<std::string>()(replay));
  return run;
}

ServerLimits RunningServer::TestLimits() {
  ServerLimits limits;
  // High enough that tests sending dozens of runs from one address are not held back.
  limits.posts_per_minute = 1000;
  limits.threads = 8;
  return limits;
}

RunningServer::RunningServer(ServerLimits limits, const RunChecker* checker)
    : database_(TestDatabase::Create()),
      storage_(OpenStorage(database_->Address(), 2)),
      now_us_(int64_t{1'800'000'000} * 1'000'000) {
  server_ = std::make_unique<RankingServer>(*storage_, checker ? *checker : table_, limits,
                                            [this] { return now_us_.load(); });
  // Port 0 lets the system choose a free one. Binding before the thread starts means the port is
  // known when the constructor returns.
  if (!server_->Bind("127.0.0.1", 0)) ADD_FAILURE() << "the test server could not bind";
  thread_ = std::thread([this] { server_->Serve(); });
}

RunningServer::~RunningServer() {
  server_->Stop();
  thread_.join();
}

std::unique_ptr<httplib::Client> RunningServer::Client() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", port());
  client->set_read_timeout(30, 0);
  return client;
}

httplib::Result RunningServer::Send(const std::string& replay) const {
  return Client()->Post("/api/runs", replay, "application/octet-stream");
}

std::string JsonField(const std::string& json, const std::string& field) {
  // The quotes and the colon belong to the key, so "rank" does not match "ranking".
  const std::string key = "\"" + field + "\":";
  const size_t at = json.find(key);
  if (at == std::string::npos) return "";
  size_t begin = at + key.size();
  if (json[begin] == '"') {
    std::string value;
    for (size_t i = begin + 1; i < json.size() && json[i] != '"'; ++i) {
      if (json[i] == '\\' && i + 1 < json.size()) ++i;
      value += json[i];
    }
    return value;
  }
  size_t end = json.find_first_of(",}]", begin);
  return json.substr(begin, end - begin);
}

}  // namespace pelun3::ranking::testing
