/*
 * Checks how the server's command line is turned into options: the defaults, each option's value,
 * the exact text for a wrong line, and the database used when none is named. The parser reports
 * through the action and error fields of its result, so the tests read those instead of expecting
 * an exit. The environment is passed in as a function, which keeps the real one out of the
 * results.
 */
#include "server/server_options.h"

#include <gtest/gtest.h>

namespace pelun3::ranking {
namespace {

using Action = ServerOptions::Action;

TEST(ServerOptions, TheDefaultsListenOnTheLoopbackOnly) {
  const ServerOptions options = ParseServerOptions({});
  EXPECT_EQ(options.action, Action::kServe);
  EXPECT_EQ(options.host, "127.0.0.1");
  EXPECT_EQ(options.port, 8080);
  EXPECT_EQ(options.limits.posts_per_minute, 10);
  EXPECT_EQ(options.limits.max_replay_bytes, 256u * 1024);
}

TEST(ServerOptions, EachOptionIsRead) {
  const ServerOptions options =
      ParseServerOptions({"--listen", "[::1]:9000", "--database=postgresql://db/ranking", "--data",
                          "/srv/dat", "--posts-per-minute", "30", "--verifications=2", "--threads",
                          "64", "--connections", "8", "--behind-proxy"});
  EXPECT_EQ(options.action, Action::kServe) << options.error;
  EXPECT_EQ(options.host, "::1");
  EXPECT_EQ(options.port, 9000);
  EXPECT_EQ(options.database, "postgresql://db/ranking");
  EXPECT_EQ(options.data_dir, "/srv/dat");
  EXPECT_EQ(options.limits.posts_per_minute, 30);
  EXPECT_EQ(options.limits.verifications, 2);
  EXPECT_EQ(options.limits.threads, 64);
  EXPECT_EQ(options.database_connections, 8);
  EXPECT_TRUE(options.limits.behind_proxy);
}

TEST(ServerOptions, WrongCommandLinesSayWhatIsWrong) {
  struct Row {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Each row needs at least one argument, as the first one labels a failure. 65536 is one past the
  // largest port, and "::1:8080" is refused because without brackets the port cannot be told from
  // the address.
  const std::vector<Row> rows = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--listen"}, "option '--listen' needs a value"},
      {{"--listen", "8080"}, "option '--listen' takes HOST:PORT, not '8080'"},
      {{"--listen", "::1:8080"}, "option '--listen' takes HOST:PORT, not '::1:8080'"},
      {{"--listen", "host:65536"}, "option '--listen' takes HOST:PORT, not 'host:65536'"},
      {{"--posts-per-minute", "0"},
       "option '--posts-per-minute' takes a number from 1 to 100000, not '0'"},
      {{"--threads", "-1"}, "option '--threads' takes a number from 1 to 4096, not '-1'"},
  };
  for (const Row& row : rows) {
    const ServerOptions options = ParseServerOptions(row.arguments);
    EXPECT_EQ(options.action, Action::kUsageError) << row.arguments[0];
    EXPECT_EQ(options.error, row.error);
  }
  // Help wins over the unknown option that follows it, which alone would be a usage error.
  EXPECT_EQ(ParseServerOptions({"--help", "--fast"}).action, Action::kHelp);
  EXPECT_EQ(ParseServerOptions({"--version"}).action, Action::kVersion);
}

TEST(ServerOptions, TheDefaultDatabaseFollowsTheXdgDataFolder) {
  const auto environment = [](std::optional<std::string> xdg, std::optional<std::string> home) {
    // Captured by copy, since the returned function is called after the two parameters are gone.
    return [=](const char* name) -> std::optional<std::string> {
      return std::string(name) == "XDG_DATA_HOME" ? xdg : home;
    };
  };
  EXPECT_EQ(DefaultDatabase(environment("/d", "/h")), "sqlite:/d/pelun3-ranking/ranking.sqlite");
  // A relative XDG_DATA_HOME is passed over and the home folder is used, as if it were not set.
  // With neither variable there is no default, and the result is empty.
  EXPECT_EQ(DefaultDatabase(environment("relative", "/h")),
            "sqlite:/h/.local/share/pelun3-ranking/ranking.sqlite");
  EXPECT_EQ(DefaultDatabase(environment(std::nullopt, std::nullopt)), "");
}

}  // namespace
}  // namespace pelun3::ranking
