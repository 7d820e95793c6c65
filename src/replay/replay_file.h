// A replay file in memory, and its bytes. A run is a pure function of where
// the random source stood, of the state and window it started from and of
// what the window told the rules; the file keeps exactly those, then the
// outcome the game saw, then a checksum. docs/replay-format.md describes the
// bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/random_source.h"
#include "replay/byte_codec.h"
#include "replay/sha256.h"
#include "state/game_state.h"

namespace pelun3::replay {

inline constexpr std::string_view kReplayMagic = "PELUN3RP";
inline constexpr uint16_t kFormatVersion = 1;
// No run comes near these; a file beyond them is refused before it is read
// or played, so a checker's time and memory stay bounded.
inline constexpr std::size_t kMaxReplayBytes = std::size_t{1} << 20;
inline constexpr uint64_t kMaxHandlerRuns = uint64_t{1} << 24;
inline constexpr uint64_t kMaxRandomDraws = uint64_t{1} << 32;
inline constexpr std::size_t kMaxTypedTextBytes = 255;

// The controls of the window's design, cg to Button1.
inline constexpr int kControlCount = static_cast<int>(Control::Button1) + 1;

// One thing the window told the rules, in the order it happened.
struct LogEntry {
  enum class Kind : uint8_t {
    kHandler,        // a handler ran `repeats` times in a row (a run of ticks)
    kYesNo,          // a question's answer: number 1 for Yes, 0 for No
    kBoxClosed,      // a message box the rules opened was closed
    kListSelection,  // the list line the rules read: number, -1 for none
    kTypedText,      // the name box's text the rules read
    kPictureFailed,  // a picture did not load, after `number` that did
    kSaveFailed,     // a save failed, after `number` that did not
  };
  Kind kind = Kind::kHandler;
  uint8_t handler = 0;
  uint32_t repeats = 1;
  int32_t number = 0;
  std::string text;
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// The window as the rules left it when the run started: what it shows and
// what the player could reach. The name box's text is never kept: the rules
// read it only through the log.
struct ScreenSnapshot {
  std::array<std::string, kControlCount> captions;
  uint32_t enabled = 0;  // bit k for Control k
  uint32_t visible = 0;
  std::array<bool, 3> timers{};
  std::vector<std::string> list_lines;
  friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};

struct RunStart {
  RandomPosition random;
  GameState state;
  ScreenSnapshot screen;
  // The ex.dat bytes the end of a run wrote last in the session: a run's end
  // writes the achievements only when they differ, and whether it writes
  // decides which of its saves a failure in the log belongs to.
  std::string achievements_written;
};

// What the game saw at the run's end. The files are the bytes the record
// entry wrote to my.dat and 結果.txt (empty when the run set no record), and
// the achievements as the run leaves them, which the game writes to ex.dat
// at the run's end and at the close.
struct RunOutcome {
  RunPhase phase = RunPhase::kTitle;
  bool record = false;
  int32_t score = 0;
  int32_t level = 0;
  int32_t days_left = 0;
  std::string name;
  std::string record_file;
  std::string achievements_file;
  std::string results_sheet;
  Digest state{};
  friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

struct Replay {
  std::string game_version;
  Digest tables{};        // of the five tables the run was played with
  Digest start_record{};  // of the my.dat and ex.dat bytes it started from
  RunStart start;
  std::vector<LogEntry> log;
  RunOutcome outcome;
};

// The bytes of the file, checksum included.
std::string EncodeReplay(const Replay& replay);
// The file's format version, read from its header alone; throws
// MalformedReplay when the bytes are not a replay at all.
uint16_t ReplayFormatOf(std::string_view bytes);
// The replay in `bytes`. Throws MalformedReplay, its text the reason: too
// large, not a replay, another format version, a checksum that does not
// match, a field out of its bounds.
Replay DecodeReplay(std::string_view bytes);

// The game state as the file writes it, and its digest: the outcome's digest
// is of the state the run ended in.
void WriteState(ByteWriter& writer, const GameState& state);
Digest StateDigest(const GameState& state);
// The digest of the record and achievements bytes a state would save.
Digest RecordDigest(const GameState& state);

}  // namespace pelun3::replay
