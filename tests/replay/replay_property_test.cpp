// Determinism, shown rather than hoped for: many seeded sessions of random
// play through the real rules, recorded at the handler door, and every run
// that ends is played again by the checker, which must reach the game state
// and the files the game itself reached.
#include <gtest/gtest.h>

#include "recorded_session.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"

namespace pelun3 {
namespace {

using testing::EndedRun;
using testing::RecordedSession;

constexpr int kRunsPerSession = 12;
constexpr int kMostSteps = 200000;

struct SessionCounts {
  int runs = 0;
  int records = 0;
  int boxes_answered = 0;
  int saves_failed = 0;
  int pictures_failed = 0;
};

class ReplayPropertyTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ReplayPropertyTest, EveryEndedRunReplaysToTheSameStateAndFiles) {
  SessionCounts counts;
  replay::ReplayTables tables;
  const auto check = [&](const EndedRun& ended) {
    ++counts.runs;
    const replay::CheckResult result = replay::CheckReplay(ended.run.bytes, tables);
    ASSERT_TRUE(result.valid) << "run " << counts.runs << ": " << result.reason;
    const replay::Replay stored = replay::DecodeReplay(ended.run.bytes);
    EXPECT_EQ(stored.outcome.state, replay::StateDigest(ended.state));
    EXPECT_EQ(result.score, ended.state.score);
    EXPECT_EQ(result.achievements_file, ended.achievements_file);
    EXPECT_EQ(result.record, ended.run.record);
    if (ended.run.record) {
      ++counts.records;
      EXPECT_EQ(result.record_file, ended.record_file);
      EXPECT_EQ(result.results_sheet, ended.results_sheet);
    }
    for (const replay::LogEntry& entry : stored.log) {
      if (entry.kind == replay::LogEntry::Kind::kYesNo) ++counts.boxes_answered;
      if (entry.kind == replay::LogEntry::Kind::kSaveFailed) ++counts.saves_failed;
      if (entry.kind == replay::LogEntry::Kind::kPictureFailed) ++counts.pictures_failed;
    }
  };
  RecordedSession session(GetParam(), check);
  tables = replay::TablesOf(session.game().tables);
  for (int step = 0; step < kMostSteps && counts.runs < kRunsPerSession; ++step) {
    session.Step();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(counts.runs, kRunsPerSession) << "the sessions should end runs";
  // The runs met what a replay must get right, not only presses and ticks.
  EXPECT_GT(counts.records, 0);
  EXPECT_GT(counts.boxes_answered, 0);
  EXPECT_GT(counts.saves_failed, 0);
  EXPECT_GT(counts.pictures_failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReplayPropertyTest,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 20270104u, 4294967295u));

}  // namespace
}  // namespace pelun3
