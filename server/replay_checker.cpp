/*
 * Adapts the game's replay check to the RunChecker interface: OpenReplayChecker loads the tables
 * once, and each Check replays the bytes against them and copies the outcome into a CheckedRun
 * field by field.
 */
#include "server/replay_checker.h"

#include <stdexcept>

#include "replay/replay_check.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::ranking {
namespace {

class ReplayChecker final : public RunChecker {
 public:
  explicit ReplayChecker(replay::ReplayTables tables) : tables_(std::move(tables)) {}

  CheckedRun Check(std::string_view bytes) const override {
    const replay::CheckResult result = replay::CheckReplay(bytes, tables_);
    CheckedRun run;
    run.valid = result.valid;
    run.reason = result.reason;
    run.score = result.score;
    run.name = result.name;
    run.level = result.level;
    run.days_left = result.days_left;
    run.record = result.record;
    // The titles are joined with nothing between them; without titles the string stays empty.
    for (const std::string& title : result.titles) run.titles += title;
    run.digest = result.digest;
    return run;
  }

 private:
  // Const and filled once in the constructor, so concurrent Check calls share the tables without a
  // lock.
  const replay::ReplayTables tables_;
};

}  // namespace

std::unique_ptr<RunChecker> OpenReplayChecker(const std::filesystem::path& data_dir) {
  try {
    return std::make_unique<ReplayChecker>(replay::TablesFromFolder(data_dir));
  } catch (const GameError& error) {
    // The error's second line names the file.
    std::string text = Cp932ToUtf8(error.what());
    // The error's lines are joined with spaces, so its text fits in one line of the new message.
    for (char& c : text) {
      if (c == '\n') c = ' ';
    }
    throw std::runtime_error("the game's tables in " + data_dir.string() +
                             " cannot be read: " + text);
  }
}

}  // namespace pelun3::ranking
