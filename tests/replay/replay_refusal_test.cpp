// A tampered replay is refused, and each edit by the check that is there for
// it: the checksum for any edit that leaves it, the outcome for an edit that
// makes the checksum again, the header for another format, version or set of
// tables, the reader's bounds for a file too large, and the start check for
// a start no game could have made, however well its digests are made again.
#include <functional>

#include <gtest/gtest.h>

#include "recorded_session.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "replay/replay_run.h"
#include "replay/run_watch.h"

namespace pelun3 {
namespace {

using replay::CheckReplay;
using replay::DecodeReplay;
using replay::EncodeReplay;
using replay::LogEntry;
using replay::Replay;
using replay::RunStart;

// The first run that set a record, with a list line chosen and a box
// answered in it, from a fixed session.
struct RecordedRun {
  std::string bytes;
  replay::ReplayTables tables;
};

// A run of the seeded sessions that starts in `phase`; one that starts in a
// run in progress has ticks behind the restart's question.
RecordedRun RunStartingAt(RunPhase phase) {
  for (uint32_t seed = 1;; ++seed) {
    RecordedRun found;
    int ended_runs = 0;
    testing::RecordedSession session(seed, [&](const testing::EndedRun& ended) {
      ++ended_runs;
      const Replay replay = DecodeReplay(ended.run.bytes);
      const bool ticks_behind =
          replay.log.size() > 1 && replay.log[1].kind == LogEntry::Kind::kHandler;
      if (found.bytes.empty() && replay.start.state.phase == phase &&
          (phase != RunPhase::kRunInProgress || ticks_behind)) {
        found.bytes = ended.run.bytes;
      }
    });
    // Only the session's first run can start at the title.
    const auto searched = [&] {
      return !found.bytes.empty() || (phase == RunPhase::kTitle && ended_runs > 0);
    };
    for (int step = 0; step < 200000 && !searched(); ++step) session.Step();
    found.tables = replay::TablesOf(session.game().tables);
    if (!found.bytes.empty()) return found;
  }
}

const RecordedRun& AtTheTitle() {
  static const RecordedRun run = RunStartingAt(RunPhase::kTitle);
  return run;
}

const RecordedRun& AfterARun() {
  static const RecordedRun run = RunStartingAt(RunPhase::kRunOver);
  return run;
}

const RecordedRun& InARun() {
  static const RecordedRun run = RunStartingAt(RunPhase::kRunInProgress);
  return run;
}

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

// What a forger makes: the start edited, its digest made again, the log
// played from that start by the game's own rules and the outcome it reaches
// stored, the file written with a checksum of its own. Every digest and the
// outcome agree, so only the start itself can give it away.
std::string Forged(const RecordedRun& run, const std::function<void(RunStart&)>& edit) {
  Replay replay = DecodeReplay(run.bytes);
  edit(replay.start);
  replay.start_record = replay::RecordDigest(replay.start.state);
  replay::ReplayRun played(replay, run.tables.tables);
  played.Play();
  replay.outcome = replay::OutcomeOf(played.game(), played.Record());
  return EncodeReplay(replay);
}

void Show(RunStart& start, Control control) {
  start.screen.visible |= uint32_t{1} << static_cast<int>(control);
}

struct ForgedStart {
  const char* name;
  const RecordedRun& (*run)();
  std::function<void(RunStart&)> edit;
  const char* reason;  // a part of the reason given
};

const ForgedStart kForgedStarts[] = {
    {"AFeverAtTheTitle", AtTheTitle, [](RunStart& s) { s.state.fever = 10; }, "hero fever"},
    {"AnExplorerAtTheTitle", AtTheTitle, [](RunStart& s) { s.state.explorer = 10; },
     "explorer state"},
    {"AListSelectionAtTheTitle", AtTheTitle, [](RunStart& s) { s.state.sel_item = 5; },
     "list selection"},
    {"AnEndWrittenBeforeAtTheTitle", AtTheTitle,
     [](RunStart& s) { s.achievements_written = "0\r\n"; }, "ex.dat written"},
    {"TrainingOfferedAtTheTitle", AtTheTitle, [](RunStart& s) { Show(s, Control::tokkun_b); },
     "shows a control"},
    {"AFeverNoRunLeaves", ARecordRun, [](RunStart& s) { s.state.fever = 11; }, "hero fever"},
    {"AnExplorerNoRunLeaves", ARecordRun, [](RunStart& s) { s.state.explorer = 11; },
     "explorer state"},
    {"AListSelectionPastTheItems", ARecordRun, [](RunStart& s) { s.state.sel_item = 300; },
     "list selection"},
    {"AMessageHalfTyped", ARecordRun, [](RunStart& s) { s.state.type_pos = 4; }, "typed message"},
    {"ATitleFlickerOfThree", ARecordRun, [](RunStart& s) { s.state.shake_phase = 3; },
     "title flicker"},
    {"TheRecordEntryShown", ARecordRun, [](RunStart& s) { Show(s, Control::entry_box); },
     "record entry"},
    {"AGoldKingEarnedBehindTheRestartQuestion", InARun,
     [](RunStart& s) { s.state.tmy.gold = 500000; }, "throws away changed"},
};

class ForgedStartTest : public ::testing::TestWithParam<ForgedStart> {};

// The rules play the forged start through to the outcome the file stores, as
// the checker did before it looked at the start: the start check alone
// refuses it.
TEST_P(ForgedStartTest, PlaysThroughAndIsRefusedForItsStart) {
  const RecordedRun& run = GetParam().run();
  ASSERT_FALSE(run.bytes.empty());
  std::string forged;
  ASSERT_NO_THROW(forged = Forged(run, GetParam().edit));
  const replay::CheckResult result = CheckReplay(forged, run.tables);
  EXPECT_FALSE(result.valid);
  EXPECT_NE(result.reason.find("an unreachable start"), std::string::npos) << result.reason;
  EXPECT_NE(result.reason.find(GetParam().reason), std::string::npos) << result.reason;
}

INSTANTIATE_TEST_SUITE_P(Starts, ForgedStartTest, ::testing::ValuesIn(kForgedStarts),
                         [](const auto& row) { return std::string(row.param.name); });

// The hero's numbers and items are my.dat's at the title and the last run's
// after it: any of them is a start a game can have, and the new game puts
// them back to its starting values before the run reads them, so a richer
// start reaches exactly the honest run's outcome.
TEST(ForgedStartTest, ARicherHeroIsThrownAwayByTheNewGame) {
  for (const RecordedRun* run : {&AtTheTitle(), &AfterARun()}) {
    const std::string richer = Forged(*run, [](RunStart& s) {
      Tmy& hero = s.state.tmy;
      hero.gold += 500000;
      hero.max_hp += 9000;
      hero.hp = hero.max_hp;
      hero.stat_str += 400;
      hero.lv += 50;
      hero.item_count.fill(9);
      s.state.score = 777777;
      s.state.enen_boost = 30;
    });
    const replay::CheckResult result = CheckReplay(richer, run->tables);
    EXPECT_TRUE(result.valid) << result.reason;
    EXPECT_EQ(DecodeReplay(richer).outcome, DecodeReplay(run->bytes).outcome);
  }
}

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
