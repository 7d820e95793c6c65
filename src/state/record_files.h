// The start-up load and the saves: the record file my.dat (275 lines), the
// achievements file ex.dat (9 lines), the five text tables and the results
// sheet. Every file goes through the text-line reader and writer.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "state/game_paths.h"
#include "state/game_state.h"

namespace pelun3 {

// What the start-up load got through; the close uses it to decide whether
// ex.dat may be written (see SaveAchievements), and the saves to keep a file
// that failed to load aside before they write over it.
struct LoadProgress {
  // The load came to ex.dat: my.dat was read whole. Whether ex.dat then
  // opened (it may be missing, a folder, unreadable) does not matter.
  bool achievements_reached = false;
  // my.dat or ex.dat failed to load. The first save of that file keeps what
  // is there as NAME.damaged beside it (see KeepDamagedCopy), so a player can
  // mend it, and clears the mark.
  bool record_failed = false;
  bool achievements_failed = false;
};

// The most of a table line the game keeps: a longer line is cut, as it is
// read, to the whole characters of its first kMaxTableLineBytes. The shipped
// lines are a few dozen bytes; one of a mebibyte would hold the window for
// minutes in every message and list that shows it.
inline constexpr std::size_t kMaxTableLineBytes = 1024;

// Reads my.dat, ex.dat, item.dat, shop.dat, nakama.dat, reaitem.dat and
// name.dat in that order. The first failure throws (IoError or
// NotANumberError); what was read before it stays, nothing after is read.
// Every error of a file, here and in the saves, names the file's path on a
// second line of its box, below the error's own text.
void LoadData(const GamePaths& paths, GameState& state, GameTables& tables, LoadProgress& progress);

// The five tables alone, in the order LoadData reads them; the first failure
// throws and what was read before it stays.
void LoadTables(const GamePaths& paths, GameTables& tables);

// Writes my.dat, then the results sheet with `score_label` (the text of the
// score label, Shift_JIS) as its seventh line. A failure of my.dat throws
// before the sheet is written.
void SaveRecord(const GamePaths& paths, const GameState& state, const GameTables& tables,
                const std::string& score_label, LoadProgress& progress);
// The two halves of SaveRecord, for a caller that must know which failed.
void SaveRecordFile(const GamePaths& paths, const GameState& state, LoadProgress& progress);
void SaveResultsSheet(const GamePaths& paths, const GameState& state, const GameTables& tables,
                      const std::string& score_label);

// Writes ex.dat at the close. When start-up never reached ex.dat because an
// earlier file failed, an existing ex.dat is left alone rather than wiped with
// zeros; a missing one is still created. Once start-up reached it, the close
// writes it whatever the load made of it, and a failed write throws IoError.
void SaveAchievements(const GamePaths& paths, const GameState& state, LoadProgress& progress);

// The player's files that the record reset replaces, each kept beside itself
// as NAME.before-reset (see KeepFilesBeforeReset). One list, so that a file
// the reset comes to replace is kept as these are.
inline constexpr std::array<const char*, 3> kFilesKeptBeforeReset = {"my.dat", "ex.dat",
                                                                     "best.replay"};

// The replays beside the record: the last run's, and the run behind the best
// score, which a record reset takes away (after keeping it aside).
inline constexpr const char* kLastReplayFile = "last.replay";
inline constexpr const char* kBestReplayFile = "best.replay";

// Before the record reset: brings ex.dat up to the achievements in memory (the
// ones the reset clears, which the close would have written), then copies
// each file of kFilesKeptBeforeReset to NAME.before-reset, replacing the copy
// an older reset left. A file that is not there has nothing to keep. Throws
// IoError, naming the file, when a copy cannot be made; the reset must then
// not go on, or what it replaces would be lost.
void KeepFilesBeforeReset(const GamePaths& paths, const GameState& state, LoadProgress& progress);

// The record reset's last step: the best score is gone, and so is the replay
// of the run behind it. Throws IoError when it is there and cannot go.
void RemoveBestReplay(const GamePaths& paths);

// The bytes of each file, as written.
std::string RecordFileBytes(const GameState& state);
std::string AchievementsFileBytes(const Achievements& achievements);
// The titles the achievements have earned, in the results sheet's order and
// as it writes them (Shift_JIS, in their brackets).
std::vector<std::string> EarnedTitles(const Achievements& achievements);
std::string ResultsSheetBytes(const GameState& state, const GameTables& tables,
                              const std::string& score_label);

}  // namespace pelun3
