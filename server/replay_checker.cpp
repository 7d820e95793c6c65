#include "server/replay_checker.h"

#include <stdexcept>

namespace pelun3::ranking {
namespace {

class ReplayChecker final : public RunChecker {
 public:
  CheckedRun Check(std::string_view) const override {
    CheckedRun run;
    run.reason = "the replay's format is not one this server reads";
    return run;
  }
};

}  // namespace

std::unique_ptr<RunChecker> OpenReplayChecker(const std::filesystem::path& data_dir) {
  if (!std::filesystem::is_directory(data_dir)) {
    throw std::runtime_error("no game tables in " + data_dir.string());
  }
  return std::make_unique<ReplayChecker>();
}

}  // namespace pelun3::ranking
