// The limits that keep one client from starving the others, against the
// running server: the rate of runs an address may send, the caps on a
// request's size, slow clients and the bound on replays checked at once.
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "running_server.h"

namespace pelun3::ranking::testing {
namespace {

ServerLimits Limits(int posts_per_minute) {
  ServerLimits limits = RunningServer::TestLimits();
  limits.posts_per_minute = posts_per_minute;
  return limits;
}

TEST(Abuse, AnAddressThatSendsTooFastWaitsItsTurn) {
  RunningServer server(Limits(3));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(server.Send("x")->status, 422) << i;
  auto refused = server.Send("x");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_EQ(refused->get_header_value("Retry-After"), "20");
  // The page and the board are not limited.
  EXPECT_EQ(server.Client()->Get("/api/ranking")->status, 200);
  server.now_us() += 20'000'000;
  EXPECT_EQ(server.Send("x")->status, 422);
}

TEST(Abuse, BehindAProxyTheClientIsTheAddressTheProxyAdded) {
  ServerLimits limits = Limits(1);
  limits.behind_proxy = true;
  RunningServer server(limits);
  auto client = server.Client();
  const auto from = [&](const char* forwarded) {
    return client
        ->Post("/api/runs", {{"X-Forwarded-For", forwarded}}, "x", "application/octet-stream")
        ->status;
  };
  EXPECT_EQ(from("203.0.113.9, 198.51.100.1"), 422);
  // The first entry is the client's own word: changing it changes nothing.
  EXPECT_EQ(from("203.0.113.10, 198.51.100.1"), 429);
  EXPECT_EQ(from("198.51.100.2"), 422);
}

TEST(Abuse, OversizedHeadersAndAddressesAreRefused) {
  RunningServer server;
  auto client = server.Client();
  auto long_header = client->Get("/api/ranking", {{"X-Padding", std::string(9000, 'a')}});
  ASSERT_TRUE(long_header);
  EXPECT_GE(long_header->status, 400);
  EXPECT_LT(long_header->status, 500);
  auto long_address = client->Get("/api/ranking?board=" + std::string(9000, 'a'));
  ASSERT_TRUE(long_address);
  EXPECT_EQ(long_address->status, 414);
  EXPECT_EQ(client->Get("/healthz")->status, 200);
}

TEST(Abuse, AChunkedBodyPastTheCapIsRefused) {
  RunningServer server;
  const std::string big(300 * 1024, 'x');
  size_t sent = 0;
  auto answer = server.Client()->Post(
      "/api/runs",
      [&](size_t, httplib::DataSink& sink) {
        const size_t piece = std::min<size_t>(16 * 1024, big.size() - sent);
        sink.write(big.data() + sent, piece);
        sent += piece;
        if (sent == big.size()) sink.done();
        return true;
      },
      "application/octet-stream");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 413);
}

// A client that opens a connection and sends half a request loses the
// connection after the read time-out instead of holding a thread for ever.
TEST(Abuse, ASlowClientIsCutOff) {
  ServerLimits limits = RunningServer::TestLimits();
  limits.read_timeout = std::chrono::seconds(1);
  RunningServer server(limits);
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string half = "POST /api/runs HTTP/1.1\r\nHost: x\r\nContent-Le";
  ASSERT_EQ(send(sock, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
  // A guard far above the time-out, so a server that never cuts the
  // connection fails the test instead of hanging it.
  timeval guard{60, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
  // The server may answer (408 or 400) before it closes.
  std::string answer;
  char buffer[512];
  ssize_t got;
  while ((got = recv(sock, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, got);
  EXPECT_EQ(got, 0) << "the connection stayed open";
  EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 4")) << answer;
  close(sock);
}

// Holds every replay until the test lets it go.
class HeldChecker final : public RunChecker {
 public:
  CheckedRun Check(std::string_view) const override {
    std::unique_lock lock(mutex_);
    ++running_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_; });
    CheckedRun run;
    run.reason = "held";
    return run;
  }
  void WaitUntilRunning(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return running_ >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable int running_ = 0;
  bool released_ = false;
};

TEST(Abuse, ReplaysPastTheBoundAreBusyNotQueuedForEver) {
  HeldChecker checker;
  ServerLimits limits = RunningServer::TestLimits();
  limits.verifications = 2;
  limits.verification_wait = std::chrono::milliseconds(0);
  RunningServer server(limits, &checker);
  std::thread first([&] { EXPECT_EQ(server.Send("a")->status, 422); });
  std::thread second([&] { EXPECT_EQ(server.Send("b")->status, 422); });
  checker.WaitUntilRunning(2);
  auto busy = server.Send("c");
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->status, 503);
  EXPECT_EQ(busy->get_header_value("Retry-After"), "5");
  EXPECT_EQ(server.Client()->Get("/")->status, 200);
  checker.Release();
  first.join();
  second.join();
}

// A signal at start-up stops the server before it listens: Serve then ends
// at once instead of serving on with the stop lost.
TEST(Abuse, AStopBeforeTheServerListensIsNotLost) {
  const auto database = TestDatabase::Create();
  const auto storage = OpenStorage(database->Address(), 1);
  TableChecker checker;
  RankingServer server(*storage, checker, RunningServer::TestLimits());
  ASSERT_TRUE(server.Bind("127.0.0.1", 0));
  server.Stop();
  EXPECT_TRUE(server.Serve());
}

}  // namespace
}  // namespace pelun3::ranking::testing
