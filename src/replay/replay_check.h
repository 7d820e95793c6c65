// The checker: a replay played again on a window that shows nothing, through
// the same rules, and its outcome compared with the one the file stores. A
// server links this library alone (no Qt, no SDL, no files written); a check
// reads nothing but the bytes and the tables it is given, keeps nothing
// between calls, and may run on many threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "replay/sha256.h"
#include "state/game_state.h"

namespace pelun3::replay {

// The five tables a replay is played against, with their digest.
struct ReplayTables {
  GameTables tables;
  Digest digest{};
};

// The tables of a data folder (item.dat, shop.dat, nakama.dat, reaitem.dat,
// name.dat), read as the game reads them; throws GameError as the start-up
// load does.
ReplayTables TablesFromFolder(const std::filesystem::path& data_folder);
ReplayTables TablesOf(GameTables tables);
Digest TablesDigest(const GameTables& tables);

// The version of the game whose rules this checker plays ("1.0").
std::string_view GameVersion();

struct CheckResult {
  // The replay reaches exactly the outcome it stores.
  bool valid = false;
  // Why not, in a sentence ("the stored score is not the score the replay
  // reaches"); empty when valid.
  std::string reason;
  // The rest is the stored outcome, as far as the file could be read.
  uint16_t format = 0;
  std::string game_version;
  int32_t score = 0;
  // The record's name after the run, Shift_JIS bytes as my.dat keeps them:
  // the name entered when the run set the record, the holder's before
  // otherwise.
  std::string name;
  int32_t level = 0;
  int32_t days_left = 0;
  // The run beat the best score and its name was entered.
  bool record = false;
  Achievements achievements;
  // The titles earned, Shift_JIS, in the results sheet's order.
  std::vector<std::string> titles;
  // Where the random source stood when the run started.
  uint32_t seed = 0;
  uint64_t draws = 0;
  // The SHA-256 of the whole file, lower-case hexadecimal.
  std::string digest;
  // The files the replayed run leaves: my.dat and 結果.txt when it set a
  // record (empty otherwise), ex.dat always.
  std::string record_file;
  std::string achievements_file;
  std::string results_sheet;
  // How many handlers the replay ran.
  uint64_t handlers_run = 0;
};

// Checks the replay in `bytes` against `tables`. Never throws for any bytes;
// a file larger than kMaxReplayBytes is refused unread.
CheckResult CheckReplay(std::string_view bytes, const ReplayTables& tables);

}  // namespace pelun3::replay
