// A tampered replay is refused, and each edit by the check that is there for
// it: the checksum for any edit that leaves it, the outcome for an edit that
// makes the checksum again, the header for another format, version or set of
// tables, the reader's bounds for a file too large.
#include <functional>

#include <gtest/gtest.h>

#include "recorded_session.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"

namespace pelun3 {
namespace {

using replay::CheckReplay;
using replay::DecodeReplay;
using replay::EncodeReplay;
using replay::LogEntry;
using replay::Replay;

// The first run that set a record, with a list line chosen and a box
// answered in it, from a fixed session.
struct RecordedRun {
  std::string bytes;
  replay::ReplayTables tables;
};

const RecordedRun& ARecordRun() {
  static const RecordedRun run = [] {
    RecordedRun found;
    testing::RecordedSession session(7, [&](const testing::EndedRun& ended) {
      if (!found.bytes.empty() || !ended.run.record) return;
      const Replay replay = DecodeReplay(ended.run.bytes);
      bool chose = false;
      for (const LogEntry& entry : replay.log) {
        chose = chose || entry.kind == LogEntry::Kind::kListSelection;
      }
      if (chose) found.bytes = ended.run.bytes;
    });
    for (int step = 0; step < 200000 && found.bytes.empty(); ++step) session.Step();
    found.tables = replay::TablesOf(session.game().tables);
    return found;
  }();
  return run;
}

// An edit of the decoded file, written again with a checksum of its own.
std::function<std::string(const std::string&)> Reencoded(std::function<void(Replay&)> edit) {
  return [edit](const std::string& bytes) {
    Replay replay = DecodeReplay(bytes);
    edit(replay);
    return EncodeReplay(replay);
  };
}

struct Tampering {
  const char* name;
  std::function<std::string(const std::string&)> edit;
  const char* reason;  // a part of the reason given
};

const Tampering kTamperings[] = {
    {"AScoreEditedInPlace",
     [](const std::string& bytes) {
       std::string edited = bytes;
       edited[edited.size() - 40] ^= 1;
       return edited;
     },
     "checksum"},
    {"AScoreEditedWithANewChecksum", Reencoded([](Replay& r) { r.outcome.score += 1000; }),
     "stored score"},
    {"ANameEditedWithANewChecksum", Reencoded([](Replay& r) { r.outcome.name = "Cheat"; }),
     "stored name"},
    {"ATypedNameEdited", Reencoded([](Replay& r) {
       for (auto entry = r.log.rbegin(); entry != r.log.rend(); ++entry) {
         if (entry->kind == LogEntry::Kind::kTypedText) {
           entry->text = "Cheat";
           return;
         }
       }
     }),
     "stored name"},
    {"APressLeftOut", Reencoded([](Replay& r) {
       for (size_t i = 1; i < r.log.size(); ++i) {
         if (r.log[i].kind == LogEntry::Kind::kHandler && r.log[i].handler == 1) {
           r.log.erase(r.log.begin() + static_cast<long>(i));
           return;
         }
       }
     }),
     ""},
    {"ASwappedSeed", Reencoded([](Replay& r) { r.start.random.seed ^= 0x5A5A; }), ""},
    {"ARicherStart", Reencoded([](Replay& r) { r.start.state.tmy.gold += 500; }), "digest"},
    {"AnotherVersionOfTheGame", Reencoded([](Replay& r) { r.game_version = "0.9"; }),
     "version 0.9"},
    {"OtherTables", Reencoded([](Replay& r) { r.tables[0] ^= 1; }), "other tables"},
    {"ATickAfterTheEnd", Reencoded([](Replay& r) {
       LogEntry tick;
       tick.handler = 13;
       r.log.push_back(tick);
     }),
     "after the run has ended"},
    {"AnUnknownFormat",
     [](const std::string& bytes) {
       std::string edited = bytes;
       edited[8] = 2;
       return edited;
     },
     "format 2"},
    {"CutShort", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
     "checksum"},
    {"CutToItsHeader", [](const std::string& bytes) { return bytes.substr(0, 11); }, "ends"},
    {"NotAReplay", [](const std::string&) { return std::string("my.dat\r\n"); }, "not a replay"},
    {"LargerThanAnyReplay",
     [](const std::string& bytes) { return bytes + std::string(replay::kMaxReplayBytes, '\0'); },
     "1 MiB"},
};

class ReplayRefusalTest : public ::testing::TestWithParam<Tampering> {};

TEST(ReplayRefusalTest, TheUntouchedRunIsValid) {
  const RecordedRun& run = ARecordRun();
  ASSERT_FALSE(run.bytes.empty());
  const replay::CheckResult result = CheckReplay(run.bytes, run.tables);
  EXPECT_TRUE(result.valid) << result.reason;
  EXPECT_TRUE(result.record);
}

TEST_P(ReplayRefusalTest, IsRefusedWithItsReason) {
  const RecordedRun& run = ARecordRun();
  ASSERT_FALSE(run.bytes.empty());
  const replay::CheckResult result = CheckReplay(GetParam().edit(run.bytes), run.tables);
  EXPECT_FALSE(result.valid);
  EXPECT_NE(result.reason.find(GetParam().reason), std::string::npos) << result.reason;
  EXPECT_FALSE(result.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Edits, ReplayRefusalTest, ::testing::ValuesIn(kTamperings),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelun3
