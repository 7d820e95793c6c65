// The checker the server runs: the game's own headless replay, against the
// game's tables read from `data_dir`.
#pragma once

#include <filesystem>
#include <memory>

#include "server/run_check.h"

namespace pelun3::ranking {

// Throws std::runtime_error naming the file when the tables cannot be read.
std::unique_ptr<RunChecker> OpenReplayChecker(const std::filesystem::path& data_dir);

}  // namespace pelun3::ranking
