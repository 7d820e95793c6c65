// The server with the game's own replay checker, against runs the real rules
// played and recorded: a record run is ranked with the numbers the replay
// reaches, and every kind of tampering is refused by the running server
// with the check that caught it.
#include <functional>

#include <gtest/gtest.h>

#include "recorded_session.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "running_server.h"
#include "server/replay_checker.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"

namespace pelun3::ranking::testing {
namespace {

using replay::DecodeReplay;
using replay::EncodeReplay;
using replay::LogEntry;
using replay::Replay;

struct Runs {
  std::string record;     // a run that beat the best score, its name entered
  std::string no_record;  // a run that ended without beating it
};

// From one fixed session of the headless player.
const Runs& RecordedRuns() {
  // A function-local static is filled on the first call and then shared by the tests of this
  // program, so the long session is played only once. The tests must leave these bytes unchanged.
  static const Runs runs = [] {
    Runs found;
    pelun3::testing::RecordedSession session(11, [&](const pelun3::testing::EndedRun& ended) {
      std::string& slot = ended.run.record ? found.record : found.no_record;
      // Only the first run of each kind is kept; later ones find their slot filled.
      if (slot.empty()) slot = ended.run.bytes;
    });
    // The cap ends a session that never gives both kinds of run. A string then stays empty, and
    // the tests stop at their ASSERT on it instead of looping here.
    for (int step = 0; step < 400000 && (found.record.empty() || found.no_record.empty()); ++step) {
      session.Step();
    }
    return found;
  }();
  return runs;
}

const RunChecker& GameChecker() {
  // The server works with the checker it is given by reference, so the checker has to outlive it.
  // As a static it lives until the program ends, and the tables are opened only once.
  static const auto checker = OpenReplayChecker(std::filesystem::path(PELUN3_GAME_DIR) / "dat");
  return *checker;
}

// Turns an edit of the decoded replay into an edit of its bytes. Encoding again writes a checksum
// that fits the edited content, so such a replay gets past the checksum and a later check has to
// refuse it. The edit is captured by copy because the returned function outlives the parameter.
std::function<std::string(const std::string&)> Reencoded(std::function<void(Replay&)> edit) {
  return [edit](const std::string& bytes) {
    Replay replay = DecodeReplay(bytes);
    edit(replay);
    return EncodeReplay(replay);
  };
}

TEST(RealRuns, ARecordRunIsRankedWithTheNumbersItsReplayReaches) {
  const Runs& runs = RecordedRuns();
  ASSERT_FALSE(runs.record.empty());
  // With a checker passed in, the server does not ask the table, so runs can be sent here without
  // adding them first.
  RunningServer server(RunningServer::TestLimits(), &GameChecker());
  const Replay replay = DecodeReplay(runs.record);
  auto sent = server.Send(runs.record);
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->status, 201) << sent->body;
  EXPECT_EQ(JsonField(sent->body, "score"), std::to_string(replay.outcome.score));
  // The replay holds the name in CP932 and the API answers in UTF-8, so the expected value is
  // converted first.
  EXPECT_EQ(JsonField(sent->body, "name"), Cp932ToUtf8(replay.outcome.name));
  EXPECT_EQ(JsonField(sent->body, "rank"), "1");
  auto again = server.Send(runs.record);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(JsonField(again->body, "id"), JsonField(sent->body, "id"));
  auto back = server.Client()->Get("/runs/" + JsonField(sent->body, "id") + ".replay");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->body, runs.record);
  auto board = server.Client()->Get("/api/ranking");
  ASSERT_TRUE(board);
  EXPECT_EQ(JsonField(board->body, "level"), std::to_string(replay.outcome.level));
}

TEST(RealRuns, AValidRunThatSetNoRecordIsNotRanked) {
  const Runs& runs = RecordedRuns();
  ASSERT_FALSE(runs.no_record.empty());
  RunningServer server(RunningServer::TestLimits(), &GameChecker());
  auto sent = server.Send(runs.no_record);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 422);
  EXPECT_NE(JsonField(sent->body, "error").find("no best score"), std::string::npos);
}

// The same replay on a server with other tables (one line of the shop's
// changed) does not replay to its outcome.
TEST(RealRuns, AServerOnOtherTablesRefusesTheRun) {
  const Runs& runs = RecordedRuns();
  ASSERT_FALSE(runs.record.empty());
  pelun3::testing::TempFolder folder;
  // The tables are copied to a temporary folder so that the change below does not touch the game's
  // own files, which the other tests read.
  for (const auto& table :
       std::filesystem::directory_iterator(std::filesystem::path(PELUN3_GAME_DIR) / "dat")) {
    if (table.path().extension() == ".dat") {
      std::filesystem::copy_file(table.path(), folder.Root() / table.path().filename());
    }
  }
  std::string shop = pelun3::testing::TempFolder::Read(folder.Root() / "shop.dat");
  shop.insert(0, "x");
  pelun3::testing::TempFolder::Write(folder.Root() / "shop.dat", shop);
  // Declared before the server on purpose: locals are destroyed in reverse order, so the server
  // stops before the checker it uses is gone.
  const auto other = OpenReplayChecker(folder.Root());
  RunningServer server(RunningServer::TestLimits(), other.get());
  auto sent = server.Send(runs.record);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 422);
  EXPECT_NE(JsonField(sent->body, "error").find("other tables"), std::string::npos) << sent->body;
}

// One way to change a good replay, with the status and a part of the error text expected for it.
// An empty error_part matches any text, for edits where only the refusal itself is fixed.
struct Tampering {
  const char* name;
  std::function<std::string(const std::string&)> edit;
  int status;
  const char* error_part;
};

TEST(RealRuns, TamperedReplaysAreRefusedByTheRunningServer) {
  const Runs& runs = RecordedRuns();
  ASSERT_FALSE(runs.record.empty());
  // The rows that go through Reencoded carry a fitting checksum and have to be caught by what the
  // replay says or does; the others change the bytes directly. The last row adds 256 KiB of zeros
  // to a replay that is not empty, so it is over the cap whatever the replay's own size, and gets
  // 413 where the others get 422.
  const Tampering rows[] = {
      {"the score edited in place",
       [](const std::string& bytes) {
         std::string edited = bytes;
         edited[edited.size() - 40] ^= 1;
         return edited;
       },
       422, "checksum"},
      {"the score edited with a new checksum",
       Reencoded([](Replay& r) { r.outcome.score += 1000; }), 422, "stored score"},
      {"the name edited with a new checksum",
       Reencoded([](Replay& r) { r.outcome.name = "<b>Cheat</b>"; }), 422, "stored name"},
      {"an input edited", Reencoded([](Replay& r) {
         for (auto entry = r.log.rbegin(); entry != r.log.rend(); ++entry) {
           if (entry->kind == LogEntry::Kind::kTypedText) {
             entry->text = "Cheat";
             return;
           }
         }
       }),
       422, ""},
      {"the seed swapped", Reencoded([](Replay& r) { r.start.random.seed ^= 0x5A5A; }), 422, ""},
      {"a richer start", Reencoded([](Replay& r) { r.start.state.tmy.gold += 500; }), 422, ""},
      // Starts that play through to the outcome the file stores, with every
      // digest made again: only the start check tells them from a real run.
      {"a start with the record entry open", Reencoded([](Replay& r) {
         r.start.screen.visible |= uint32_t{1} << static_cast<int>(Control::entry_box);
       }),
       422, "unreachable start"},
      {"a start halfway through a message", Reencoded([](Replay& r) {
         r.start.state.type_pos = 4;
         r.start_record = replay::RecordDigest(r.start.state);
       }),
       422, "unreachable start"},
      {"other tables", Reencoded([](Replay& r) { r.tables[0] ^= 1; }), 422, "other tables"},
      {"cut short", [](const std::string& b) { return b.substr(0, b.size() / 2); }, 422, ""},
      {"not a replay", [](const std::string&) { return std::string("my.dat\r\n"); }, 422,
       "not a replay"},
      {"past the server's cap",
       [](const std::string& b) { return b + std::string(256 * 1024, '\0'); }, 413, "larger"},
  };
  // One server takes all the rows, so the total of 0 at the end shows that none of them was
  // stored.
  RunningServer server(RunningServer::TestLimits(), &GameChecker());
  for (const Tampering& row : rows) {
    auto sent = server.Send(row.edit(runs.record));
    ASSERT_TRUE(sent) << row.name;
    EXPECT_EQ(sent->status, row.status) << row.name << ": " << sent->body;
    const std::string error = JsonField(sent->body, "error");
    // Searching for an empty error_part always succeeds, so this line is what makes sure those
    // rows got an error text at all.
    EXPECT_FALSE(error.empty()) << row.name;
    EXPECT_NE(error.find(row.error_part), std::string::npos) << row.name << ": " << error;
  }
  auto board = server.Client()->Get("/api/ranking");
  ASSERT_TRUE(board);
  EXPECT_EQ(JsonField(board->body, "total"), "0");
}

}  // namespace
}  // namespace pelun3::ranking::testing
