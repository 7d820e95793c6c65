// The command line of pelun3-ranking.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/ranking_server.h"

namespace pelun3::ranking {

struct ServerOptions {
  enum class Action { kServe, kHelp, kVersion, kUsageError };
  Action action = Action::kServe;
  std::string host = "127.0.0.1";
  int port = 8080;
  // Empty: the default SQLite file (DefaultDatabase).
  std::string database;
  // Empty: the tables beside the executable or in the install tree.
  std::filesystem::path data_dir;
  int database_connections = 4;
  ServerLimits limits;
  std::string error;  // for kUsageError
};

// `arguments` without the program name; the first --help, --version or
// error decides.
ServerOptions ParseServerOptions(const std::vector<std::string>& arguments);

// "HOST:PORT" or "[IPv6]:PORT", the port 0 to 65535.
bool ParseListen(const std::string& text, std::string& host, int& port);

// sqlite:$XDG_DATA_HOME/pelun3-ranking/ranking.sqlite (XDG_DATA_HOME by
// default ~/.local/share); empty when neither variable gives an absolute
// folder.
std::string DefaultDatabase(const std::function<std::optional<std::string>(const char*)>& getenv);

std::string ServerHelpText();
std::string ServerUsageLine();

}  // namespace pelun3::ranking
