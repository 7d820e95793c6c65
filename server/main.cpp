// pelun3-ranking: the command line, the database, the checker on the game's
// tables, and the HTTP server until a signal ends it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include "core/game_folders.h"
#include "server/ranking_server.h"
#include "server/replay_checker.h"
#include "server/server_options.h"

#ifndef PELUN3_VERSION
#define PELUN3_VERSION "unknown"
#endif
// Where an install tree keeps the tables, seen from the executable's folder;
// set by the install rules.
#ifndef PELUN3_RANKING_DATA_FROM_EXECUTABLE
#define PELUN3_RANKING_DATA_FROM_EXECUTABLE "../share/pelun3-ranking/dat"
#endif

namespace {

// The build puts the server beside the game, with dat/ there; an install
// tree keeps the tables at a fixed place relative to the executable.
std::filesystem::path DefaultDataFolder() {
  const std::filesystem::path executable = pelun3::ExecutableFolder();
  if (std::filesystem::is_directory(executable / "dat")) return executable / "dat";
  return executable / PELUN3_RANKING_DATA_FROM_EXECUTABLE;
}

std::optional<std::string> GetEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

int main(int argc, char* argv[]) {
  using pelun3::ranking::ServerOptions;
  ServerOptions options = pelun3::ranking::ParseServerOptions(
      std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (options.action) {
    case ServerOptions::Action::kHelp:
      std::fputs(pelun3::ranking::ServerHelpText().c_str(), stdout);
      return 0;
    case ServerOptions::Action::kVersion:
      std::printf("pelun3-ranking %s\n", PELUN3_VERSION);
      return 0;
    case ServerOptions::Action::kUsageError:
      std::fprintf(stderr, "pelun3-ranking: %s\n%s\n", options.error.c_str(),
                   pelun3::ranking::ServerUsageLine().c_str());
      return 2;
    case ServerOptions::Action::kServe:
      break;
  }
  if (options.database.empty()) options.database = pelun3::ranking::DefaultDatabase(GetEnvironment);
  if (options.database.empty()) {
    std::fputs(
        "pelun3-ranking: neither XDG_DATA_HOME nor HOME names a folder for the database: "
        "give --database\n",
        stderr);
    return 1;
  }
  if (options.data_dir.empty()) options.data_dir = DefaultDataFolder();

  // The signals that end the server are taken by one thread, which stops
  // the server; every other thread (those of the HTTP layer too) has them
  // blocked. A client that goes away mid-answer is an EPIPE, not a death.
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  try {
    const auto storage =
        pelun3::ranking::OpenStorage(options.database, options.database_connections);
    const auto checker = pelun3::ranking::OpenReplayChecker(options.data_dir);
    pelun3::ranking::RankingServer server(*storage, *checker, options.limits);
    if (!server.Bind(options.host, options.port)) {
      std::fprintf(stderr, "pelun3-ranking: cannot listen on %s:%d\n", options.host.c_str(),
                   options.port);
      return 1;
    }
    std::thread stopper([&] {
      int signal = 0;
      sigwait(&ending, &signal);
      server.Stop();
    });
    const bool host_is_v6 = options.host.find(':') != std::string::npos;
    std::printf("pelun3-ranking: serving http://%s%s%s:%d/ from %s\n", host_is_v6 ? "[" : "",
                options.host.c_str(), host_is_v6 ? "]" : "", server.Port(),
                options.database.starts_with("sqlite:") ? options.database.c_str() : "PostgreSQL");
    std::fflush(stdout);
    const bool served = server.Serve();
    // Wakes the stopper when the server ended by itself.
    kill(getpid(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelun3-ranking: %s\n", error.what());
    return 1;
  }
}
