// The replay reader and checker fed any bytes, twice: as a file, which the
// checksum refuses unless it matches, and as a file's body with its own
// checksum and a header that names these tables and this game, so that the
// reader's bounds and the playing of any log, start and outcome are reached.
// The checker may only refuse, never crash, hang or read past the input; a
// verdict of valid must be one the file's own outcome agrees with.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "replay/sha256.h"
#include "state/sjis.h"

namespace {

using namespace pelun3;
using namespace pelun3::replay;

// A few lines of each table, enough for every event to name something.
const ReplayTables& Tables() {
  static const ReplayTables tables = [] {
    GameTables lines;
    for (size_t line = 0; line < 40; ++line) {
      const std::string n = std::to_string(line);
      lines.item_names[line] = "item" + n;
      lines.shop_lines[line] = "good" + n;
      lines.nakama_names[line] = "friend" + n;
      lines.rare_names[line] = "rare" + n;
      lines.map_names[line] = "map" + n;
    }
    return TablesOf(lines);
  }();
  return tables;
}

// Logs longer than this are left out: the checker plays them in its bound,
// but a fuzzer's time is better spent on many short ones.
constexpr uint64_t kMostHandlerRuns = 20000;

void Check(std::string_view bytes) {
  const CheckResult result = CheckReplay(bytes, Tables());
  FUZZ_CHECK(result.valid == result.reason.empty());
  FUZZ_CHECK(result.digest.empty() || result.digest.size() == 64);
  if (result.valid) {
    const Replay replay = DecodeReplay(bytes);
    FUZZ_CHECK(replay.outcome.score == result.score);
    FUZZ_CHECK(replay.outcome.record == result.record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(input);

  // The input as a body: given its checksum, then given this game's header.
  std::string file(input);
  const Digest checksum = Sha256Of(file);
  file.append(reinterpret_cast<const char*>(checksum.data()), checksum.size());
  Check(file);
  Replay replay;
  try {
    replay = DecodeReplay(file);
  } catch (const MalformedReplay&) {
    return 0;
  }
  uint64_t runs = 0;
  for (const LogEntry& entry : replay.log) {
    if (entry.kind == LogEntry::Kind::kHandler) runs += entry.repeats;
  }
  if (runs > kMostHandlerRuns) return 0;
  replay.game_version = std::string(GameVersion());
  replay.tables = Tables().digest;
  replay.start_record = RecordDigest(replay.start.state);
  Check(EncodeReplay(replay));
  return 0;
}
