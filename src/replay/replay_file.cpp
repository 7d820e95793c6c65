/*
 * Turns a Replay into the bytes of its file and back, and makes the digests of a state.
 * EncodeReplay writes a header, the start, the log and the outcome, then a SHA-256 of everything
 * before it; DecodeReplay checks size, format and that checksum before it reads the fields.
 * Nothing in the file names a field, so the writing and reading helpers must keep to the same
 * order. Malformed input throws MalformedReplay.
 */
#include "replay/replay_file.h"

#include "state/record_files.h"

namespace pelun3::replay {

namespace {

// The numbers of the hero, the record and the run, in the order the file
// keeps them; the item counts and the phase follow.
constexpr std::array<int32_t Tmy::*, 19> kHeroNumbers = {
    &Tmy::gold,     &Tmy::lv,       &Tmy::reserved1,  &Tmy::reserved2, &Tmy::max_hp,
    &Tmy::max_mp,   &Tmy::hp,       &Tmy::mp,         &Tmy::stat_str,  &Tmy::stat_int,
    &Tmy::stat_vit, &Tmy::stat_adx, &Tmy::item_total, &Tmy::map_no,    &Tmy::exp,
    &Tmy::rare,     &Tmy::hi_score, &Tmy::nakama,     &Tmy::days_left,
};
// WriteState and ReadState walk these same lists of member pointers, which keeps their orders
// alike. Moving, adding or removing an entry changes both the file layout and every digest
// StateDigest gives.
constexpr std::array<int32_t Achievements::*, 9> kAchievementNumbers = {
    &Achievements::fuwa_count,   &Achievements::enen_count,      &Achievements::angel_count,
    &Achievements::gold_king,    &Achievements::treasure_hunter, &Achievements::sword_master,
    &Achievements::magic_master, &Achievements::speed_cat,       &Achievements::hero_title,
};
constexpr std::array<int32_t GameState::*, 7> kRunNumbers = {
    &GameState::score,    &GameState::enen_boost, &GameState::fever,       &GameState::explorer,
    &GameState::sel_item, &GameState::type_pos,   &GameState::shake_phase,
};

// A record name is ten bytes; a caption or a list line is a line of a
// table or a message the rules made.
constexpr std::size_t kMaxNameBytes = 255;
// Only the reading side applies these limits, so what EncodeReplay is given must already keep
// within them to be read back.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxListLines = 4 * kTableLines;
constexpr std::size_t kMaxFileBytes = 65536;
// The length of a SHA-256 digest, the same 32 bytes ReadDigest takes.
constexpr std::size_t kChecksumBytes = 32;

// The log's tags; 0 ends the log.
enum Tag : uint8_t {
  // These numbers are stored in the files, so changing one changes what an existing log means.
  kEnd = 0,
  kHandler = 1,
  kHandlerRun = 2,
  kYes = 3,
  kNo = 4,
  kBoxClosed = 5,
  kListSelection = 6,
  kTypedText = 7,
  kPictureFailed = 8,
  kSaveFailed = 9,
};

// Written without a length, as a digest has a fixed size.
void WriteDigest(ByteWriter& writer, const Digest& digest) {
  writer.Raw(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

Digest ReadDigest(ByteReader& reader) {
  const std::string_view raw = reader.Raw(32);
  Digest digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(raw[i]);
  return digest;
}

// The byte is compared with kRecordEntryOpen, taken as the highest phase, before the cast; a phase
// added after it must move this bound.
RunPhase ReadPhase(ByteReader& reader) {
  const uint8_t phase = reader.U8();
  if (phase > static_cast<uint8_t>(RunPhase::kRecordEntryOpen)) {
    throw MalformedReplay("a run phase the game does not have");
  }
  return static_cast<RunPhase>(phase);
}

GameState ReadState(ByteReader& reader) {
  GameState state;
  Tmy& tmy = state.tmy;
  tmy.name = reader.Bytes(kMaxNameBytes);
  for (const auto field : kHeroNumbers) tmy.*field = reader.Signed();
  for (const auto field : kAchievementNumbers) tmy.achievements.*field = reader.Signed();
  // No count is stored for the items, so reader and writer both rely on the length of item_count.
  for (int32_t& count : tmy.item_count) count = reader.Signed();
  for (const auto field : kRunNumbers) state.*field = reader.Signed();
  state.phase = ReadPhase(reader);
  return state;
}

void WriteScreen(ByteWriter& writer, const ScreenSnapshot& screen) {
  for (const std::string& caption : screen.captions) writer.Bytes(caption);
  writer.U32(screen.enabled);
  writer.U32(screen.visible);
  uint8_t timers = 0;
  // Bit t stands for timer t, so timers 0 and 1 alone give 3. The one byte has room for eight
  // timers.
  for (std::size_t t = 0; t < screen.timers.size(); ++t) timers |= screen.timers[t] ? 1 << t : 0;
  writer.U8(timers);
  writer.Count(screen.list_lines.size());
  for (const std::string& line : screen.list_lines) writer.Bytes(line);
}

ScreenSnapshot ReadScreen(ByteReader& reader) {
  ScreenSnapshot screen;
  for (std::string& caption : screen.captions) caption = reader.Bytes(kMaxLineBytes);
  screen.enabled = reader.U32();
  screen.visible = reader.U32();
  const uint8_t timers = reader.U8();
  for (std::size_t t = 0; t < screen.timers.size(); ++t) screen.timers[t] = (timers >> t) & 1;
  // Count refuses a number above the limit before the resize, so a damaged count cannot ask for a
  // huge list.
  screen.list_lines.resize(reader.Count(kMaxListLines));
  for (std::string& line : screen.list_lines) line = reader.Bytes(kMaxLineBytes);
  return screen;
}

void WriteEntry(ByteWriter& writer, const LogEntry& entry) {
  switch (entry.kind) {
    case LogEntry::Kind::kHandler:
      // A single handler takes two bytes. A run of 500 takes four: tag, handler, then 0xF4 0x03
      // for the count. An entry must stand for at least one handler, as ReadLog refuses a count of
      // zero.
      if (entry.repeats == 1) {
        writer.U8(kHandler);
        writer.U8(entry.handler);
      } else {
        writer.U8(kHandlerRun);
        writer.U8(entry.handler);
        writer.Count(entry.repeats);
      }
      return;
    case LogEntry::Kind::kYesNo:
      // The answer is in the tag itself, so no byte follows it.
      writer.U8(entry.number != 0 ? kYes : kNo);
      return;
    case LogEntry::Kind::kBoxClosed:
      writer.U8(kBoxClosed);
      return;
    case LogEntry::Kind::kListSelection:
      writer.U8(kListSelection);
      writer.Signed(entry.number);
      return;
    case LogEntry::Kind::kTypedText:
      writer.U8(kTypedText);
      writer.Bytes(entry.text);
      return;
    case LogEntry::Kind::kPictureFailed:
      writer.U8(kPictureFailed);
      // The number must not be negative: the cast would put it above 0x7FFFFFFF, the limit ReadLog
      // sets for it.
      writer.Count(static_cast<uint32_t>(entry.number));
      return;
    case LogEntry::Kind::kSaveFailed:
      writer.U8(kSaveFailed);
      writer.Count(static_cast<uint32_t>(entry.number));
      return;
  }
}

// The entries up to the end tag; the handler runs they stand for are
// counted against kMaxHandlerRuns as they are read.
std::vector<LogEntry> ReadLog(ByteReader& reader) {
  std::vector<LogEntry> log;
  uint64_t runs = 0;
  for (;;) {
    LogEntry entry;
    const uint8_t tag = reader.U8();
    switch (tag) {
      case kEnd:
        return log;
      case kHandler:
      case kHandlerRun: {
        // The kind is not set here, so a new LogEntry has to start as kHandler.
        entry.handler = reader.U8();
        entry.repeats =
            tag == kHandlerRun ? static_cast<uint32_t>(reader.Count(kMaxHandlerRuns)) : 1;
        if (entry.repeats == 0) throw MalformedReplay("a run of no handlers");
        runs += entry.repeats;
        // The sum is tested as well as each count, because many runs that are each within the
        // limit can exceed it together. A total of exactly kMaxHandlerRuns passes.
        if (runs > kMaxHandlerRuns)
          throw MalformedReplay("the log runs more handlers than a run can");
        break;
      }
      case kYes:
      case kNo:
        entry.kind = LogEntry::Kind::kYesNo;
        entry.number = tag == kYes ? 1 : 0;
        break;
      case kBoxClosed:
        entry.kind = LogEntry::Kind::kBoxClosed;
        break;
      case kListSelection:
        entry.kind = LogEntry::Kind::kListSelection;
        entry.number = reader.Signed();
        break;
      case kTypedText:
        entry.kind = LogEntry::Kind::kTypedText;
        entry.text = reader.Bytes(kMaxTypedTextBytes);
        break;
      case kPictureFailed:
      case kSaveFailed:
        entry.kind =
            tag == kPictureFailed ? LogEntry::Kind::kPictureFailed : LogEntry::Kind::kSaveFailed;
        entry.number = static_cast<int32_t>(reader.Count(0x7FFFFFFF));
        break;
      default:
        // An unknown tag cannot be skipped, since nothing tells how many bytes belong to it.
        throw MalformedReplay("an entry of a kind the format does not have");
    }
    log.push_back(std::move(entry));
  }
}

// ReadOutcome takes these fields in the same order. The end state is stored only as a digest, so a
// comparison can tell that it differs but not in which field.
void WriteOutcome(ByteWriter& writer, const RunOutcome& outcome) {
  writer.U8(static_cast<uint8_t>(outcome.phase));
  writer.U8(outcome.record ? 1 : 0);
  writer.Signed(outcome.score);
  writer.Signed(outcome.level);
  writer.Signed(outcome.days_left);
  writer.Bytes(outcome.name);
  writer.Bytes(outcome.record_file);
  writer.Bytes(outcome.achievements_file);
  writer.Bytes(outcome.results_sheet);
  WriteDigest(writer, outcome.state);
}

RunOutcome ReadOutcome(ByteReader& reader) {
  RunOutcome outcome;
  outcome.phase = ReadPhase(reader);
  const uint8_t record = reader.U8();
  // Only the two values WriteOutcome writes are taken, so one outcome has one encoding of the
  // mark.
  if (record > 1) throw MalformedReplay("a record mark that is neither yes nor no");
  outcome.record = record == 1;
  outcome.score = reader.Signed();
  outcome.level = reader.Signed();
  outcome.days_left = reader.Signed();
  outcome.name = reader.Bytes(kMaxNameBytes);
  outcome.record_file = reader.Bytes(kMaxFileBytes);
  outcome.achievements_file = reader.Bytes(kMaxFileBytes);
  outcome.results_sheet = reader.Bytes(kMaxFileBytes);
  outcome.state = ReadDigest(reader);
  return outcome;
}

void CheckHeader(ByteReader& reader) {
  // The length is tested first, so that a file shorter than the magic is reported as no replay
  // rather than as one that ends inside a field.
  if (reader.Left() < kReplayMagic.size() || reader.Raw(kReplayMagic.size()) != kReplayMagic) {
    throw MalformedReplay("not a replay of this game");
  }
}

}  // namespace

// Serves both the start state in the file and StateDigest, so a change here alters the stored
// end-state digest as well as the layout.
void WriteState(ByteWriter& writer, const GameState& state) {
  const Tmy& tmy = state.tmy;
  writer.Bytes(tmy.name);
  for (const auto field : kHeroNumbers) writer.Signed(tmy.*field);
  for (const auto field : kAchievementNumbers) writer.Signed(tmy.achievements.*field);
  for (const int32_t count : tmy.item_count) writer.Signed(count);
  for (const auto field : kRunNumbers) writer.Signed(state.*field);
  writer.U8(static_cast<uint8_t>(state.phase));
}

Digest StateDigest(const GameState& state) {
  ByteWriter writer;
  WriteState(writer, state);
  return Sha256Of(writer.Written());
}

// Hashes the bytes of the record file and then of the achievements file, so it covers only the
// parts of the state that those two keep.
Digest RecordDigest(const GameState& state) {
  Sha256 hasher;
  hasher.Add(RecordFileBytes(state));
  hasher.Add(AchievementsFileBytes(state.tmy.achievements));
  return hasher.Finish();
}

std::string EncodeReplay(const Replay& replay) {
  ByteWriter writer;
  writer.Raw(kReplayMagic);
  writer.U16(kFormatVersion);
  writer.Bytes(replay.game_version);
  WriteDigest(writer, replay.tables);
  WriteDigest(writer, replay.start_record);
  writer.U32(replay.start.random.seed);
  writer.Count(replay.start.random.draws);
  WriteState(writer, replay.start.state);
  WriteScreen(writer, replay.start.screen);
  writer.Bytes(replay.start.achievements_written);
  for (const LogEntry& entry : replay.log) WriteEntry(writer, entry);
  // Written for an empty log too, as ReadLog stops at nothing else but an error.
  writer.U8(kEnd);
  WriteOutcome(writer, replay.outcome);
  // Taken before its own bytes are appended, so it covers everything from the magic to the end of
  // the outcome.
  const Digest checksum = Sha256Of(writer.Written());
  WriteDigest(writer, checksum);
  return writer.Written();
}

// Reads no further than the format number and does not test the checksum, so it also answers for a
// file whose later part is damaged or in another format.
uint16_t ReplayFormatOf(std::string_view bytes) {
  ByteReader reader(bytes);
  CheckHeader(reader);
  return reader.U16();
}

Replay DecodeReplay(std::string_view bytes) {
  if (bytes.size() > kMaxReplayBytes) throw MalformedReplay("larger than any replay (1 MiB)");
  const uint16_t format = ReplayFormatOf(bytes);
  // Tested before the checksum, so that a file of another format is reported as such and not as
  // damaged.
  if (format != kFormatVersion) {
    throw MalformedReplay("made in format " + std::to_string(format) +
                          ", which this game does not know");
  }
  // The 2 is the format number. Without this test the subtraction below could wrap around for a
  // file shorter than a checksum, or the body could be cut short inside the header.
  if (bytes.size() < kReplayMagic.size() + 2 + kChecksumBytes) {
    throw MalformedReplay("the file ends before its checksum");
  }
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  ByteReader checksum_reader(bytes.substr(body.size()));
  if (ReadDigest(checksum_reader) != Sha256Of(body)) {
    throw MalformedReplay("damaged or edited: the checksum does not match");
  }

  // This reader ends where the checksum begins, so no field can run into it.
  ByteReader reader(body);
  CheckHeader(reader);
  // Steps over the format number, which was read and compared above.
  reader.U16();
  Replay replay;
  replay.game_version = reader.Bytes(kMaxNameBytes);
  replay.tables = ReadDigest(reader);
  replay.start_record = ReadDigest(reader);
  replay.start.random.seed = reader.U32();
  // Count throws for more draws than kMaxRandomDraws, so a replay that was decoded keeps within
  // that bound.
  replay.start.random.draws = reader.Count(kMaxRandomDraws);
  replay.start.state = ReadState(reader);
  replay.start.screen = ReadScreen(reader);
  replay.start.achievements_written = reader.Bytes(kMaxLineBytes);
  replay.log = ReadLog(reader);
  replay.outcome = ReadOutcome(reader);
  // The outcome must end exactly at the checksum; extra bytes are refused even when the checksum
  // covers them.
  if (reader.Left() != 0) throw MalformedReplay("bytes after the outcome");
  return replay;
}

}  // namespace pelun3::replay
