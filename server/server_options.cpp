/*
 * Turns the command line into a ServerOptions. ParseServerOptions walks the arguments and offers
 * each to TakeValue or TakeCount in turn; these report whether the argument was theirs, move the
 * shared index past a separate value, and record failures in the options' action and error. The
 * walk goes on only while the action is kServe. Usage errors are returned in the result, neither
 * thrown nor printed, so the caller has to look at the action first.
 */
#include "server/server_options.h"

#include <thread>

#include "server/boards.h"

namespace pelun3::ranking {
namespace {

// The value of an option that takes one: "--name VALUE" or "--name=VALUE".
bool TakeValue(const std::vector<std::string>& arguments, size_t& i, const std::string& name,
               std::string& value, ServerOptions& options) {
  // True means that the argument was this option, even when its value is missing, so callers must
  // look at the action before they use the value.
  const std::string& argument = arguments[i];
  if (argument == name) {
    if (i + 1 >= arguments.size()) {
      options.action = ServerOptions::Action::kUsageError;
      options.error = "option '" + name + "' needs a value";
      return true;
    }
    // Stepping the caller's index here keeps its loop from reading the value as an option.
    value = arguments[++i];
    return true;
  }
  // The '=' is part of the test, so --data does not match --database=x. An empty value after it is
  // accepted here.
  if (argument.starts_with(name + "=")) {
    value = argument.substr(name.size() + 1);
    return true;
  }
  return false;
}

// Writes count only when the number lies from low to high. As with TakeValue, true covers a
// refused value too, so the caller tries no further options.
bool TakeCount(const std::vector<std::string>& arguments, size_t& i, const std::string& name,
               int64_t low, int64_t high, int64_t& count, ServerOptions& options) {
  std::string value;
  if (!TakeValue(arguments, i, name, value, options)) return false;
  if (options.action == ServerOptions::Action::kUsageError) return true;
  const auto parsed = ParseCount(value, high);
  if (!parsed || *parsed < low) {
    options.action = ServerOptions::Action::kUsageError;
    options.error = "option '" + name + "' takes a number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not '" + value + "'";
    return true;
  }
  count = *parsed;
  return true;
}

}  // namespace

// Writes host and port only when both parts pass, so a refused text leaves the caller's defaults
// alone. The host is not checked beyond its brackets and colons.
bool ParseListen(const std::string& text, std::string& host, int& port) {
  // The last colon parts off the port: "[::1]:8080" splits into "[::1]" and "8080", and the
  // brackets then come off to leave "::1".
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string name = text.substr(0, colon);
  if (name.front() == '[') {
    if (name.size() < 3 || name.back() != ']') return false;
    name = name.substr(1, name.size() - 2);
  } else if (name.find(':') != std::string::npos) {
    return false;  // an IPv6 address needs its brackets
  }
  const auto number = ParseCount(text.substr(colon + 1), 65535);
  if (!number) return false;
  host = name;
  port = static_cast<int>(*number);
  return true;
}

// Reads the environment through the function passed in. An unset, empty or relative XDG_DATA_HOME
// falls through to HOME, where /home/u gives
// sqlite:/home/u/.local/share/pelun3-ranking/ranking.sqlite.
std::string DefaultDatabase(const std::function<std::optional<std::string>(const char*)>& getenv) {
  std::filesystem::path base;
  if (const auto xdg = getenv("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    base = *xdg;
  } else if (const auto home = getenv("HOME"); home && !home->empty() && home->front() == '/') {
    base = std::filesystem::path(*home) / ".local/share";
  } else {
    return "";
  }
  return "sqlite:" + (base / "pelun3-ranking" / "ranking.sqlite").string();
}

ServerOptions ParseServerOptions(const std::vector<std::string>& arguments) {
  ServerOptions options;
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1. A
  // --verifications option replaces this value.
  options.limits.verifications =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (size_t i = 0; i < arguments.size() && options.action == ServerOptions::Action::kServe; ++i) {
    const std::string& argument = arguments[i];
    std::string value;
    int64_t count = 0;
    if (argument == "--help" || argument == "-h") {
      options.action = ServerOptions::Action::kHelp;
    } else if (argument == "--version") {
      options.action = ServerOptions::Action::kVersion;
    } else if (argument == "--behind-proxy") {
      options.limits.behind_proxy = true;
    } else if (TakeValue(arguments, i, "--listen", value, options)) {
      // A missing value also lands here, and its error must not be overwritten by the one about
      // HOST:PORT.
      if (options.action == ServerOptions::Action::kServe &&
          !ParseListen(value, options.host, options.port)) {
        options.action = ServerOptions::Action::kUsageError;
        options.error = "option '--listen' takes HOST:PORT, not '" + value + "'";
      }
    } else if (TakeValue(arguments, i, "--database", value, options)) {
      options.database = value;
    } else if (TakeValue(arguments, i, "--data", value, options)) {
      options.data_dir = value;
    } else if (TakeCount(arguments, i, "--posts-per-minute", 1, 100000, count, options)) {
      // After a refused number count is still 0 and is stored, but the action is then kUsageError
      // and ends the loop; the limits mean nothing after an error.
      options.limits.posts_per_minute = static_cast<int>(count);
    } else if (TakeCount(arguments, i, "--verifications", 1, 1024, count, options)) {
      options.limits.verifications = static_cast<int>(count);
    } else if (TakeCount(arguments, i, "--threads", 1, 4096, count, options)) {
      options.limits.threads = static_cast<int>(count);
    } else if (TakeCount(arguments, i, "--connections", 1, 1024, count, options)) {
      options.database_connections = static_cast<int>(count);
    } else {
      options.action = ServerOptions::Action::kUsageError;
      options.error = "unknown option '" + argument + "'";
    }
  }
  return options;
}

std::string ServerUsageLine() {
  return "usage: pelun3-ranking [--listen HOST:PORT] [--database ADDRESS] [--data DIR] "
         "[OPTION]...";
}

// The default address and number of connections are plain text here, so a change to them in
// ServerOptions must be repeated.
std::string ServerHelpText() {
  return ServerUsageLine() +
         "\n"
         "The internet ranking of pelun3: takes replays, replays each itself and ranks\n"
         "those that set a record. Serves the JSON API under /api/ and the ranking page\n"
         "at /.\n"
         "\n"
         "  --listen HOST:PORT       where to listen (default 127.0.0.1:8080;\n"
         "                           [::1]:8080 for IPv6)\n"
         "  --database ADDRESS       sqlite:PATH, or postgresql://… for a database that\n"
         "                           many servers share (default\n"
         "                           sqlite:$XDG_DATA_HOME/pelun3-ranking/ranking.sqlite)\n"
         "  --data DIR               the game's tables to replay against (default: dat\n"
         "                           beside the executable, or the installed tables)\n"
         "  --posts-per-minute N     runs one address may send a minute (default 10)\n"
         "  --verifications N        replays checked at once (default: the cores)\n"
         "  --threads N              connections served at once (default 32)\n"
         "  --connections N          PostgreSQL connections kept open (default 4)\n"
         "  --behind-proxy           take the client's address from the last\n"
         "                           X-Forwarded-For entry (set by your reverse proxy)\n"
         "  --help                   show this text\n"
         "  --version                show the version\n";
}

}  // namespace pelun3::ranking
