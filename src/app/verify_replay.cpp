/*
 * Checks one replay against the tables and prints the verdict as JSON on out. A file or tables
 * that cannot be read give a line on errors and status 2, with no JSON. A file over the cap counts
 * as a verdict instead, reached without loading the tables.
 */
#include "app/verify_replay.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "replay/check_report.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "state/file_reading.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3 {

int VerifyReplay(const std::filesystem::path& file, const std::filesystem::path& data_folder,
                 std::FILE* out, std::FILE* errors) {
  const FileContent content = ReadRegularFile(file, replay::kMaxReplayBytes);
  replay::CheckResult result;
  // Tested before the missing bytes, which would otherwise report a long file as unreadable.
  if (content.error == EFBIG) {
    // Never read past the cap: a file that long is no replay.
    result.reason = "larger than any replay (1 MiB)";
  } else if (!content.bytes) {
    std::fprintf(errors, "pelun3: cannot read the replay '%s': %s\n", file.c_str(),
                 std::strerror(content.error));
    return 2;
  } else {
    replay::ReplayTables tables;
    try {
      tables = replay::TablesFromFolder(data_folder);
    } catch (const GameError& error) {
      std::fprintf(errors, "pelun3: cannot read the game's tables: %s\n",
                   Cp932ToUtf8(error.Text()).c_str());
      return 2;
    }
    result = replay::CheckReplay(*content.bytes, tables);
  }
  std::fprintf(out, "%s\n", replay::CheckResultJson(result).c_str());
  return result.valid ? 0 : 1;
}

}  // namespace pelun3
