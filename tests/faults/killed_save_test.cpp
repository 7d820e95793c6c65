// A save killed at any moment must leave my.dat as it was before that save or
// as that save meant it, never a mix or a stub: a child process saves two
// records by turns and is killed with SIGKILL after a delay drawn from the
// test's seed, again and again, and my.dat is checked after every kill.
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "state/record_files.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"
#include "support/test_seed.h"

namespace pelun3 {
namespace {

GameState Record(const char* name, int32_t number) {
  GameState state;
  state.tmy.name = Sjis(name);
  state.tmy.gold = number;
  state.tmy.hi_score = number;
  for (int32_t& count : state.tmy.item_count) count = number;
  return state;
}

// Saves the two records by turns until it is killed.
// Removes what killed saves left behind and says how many: a temporary file
// means the kill came in the middle of writing it.
int RemoveTemporaryFiles(const testing::TempGameFolder& folder) {
  int removed = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
    if (entry.path().extension() == ".tmp") {
      std::filesystem::remove(entry.path());
      ++removed;
    }
  }
  return removed;
}

[[noreturn]] void SaveForever(const GamePaths& paths, const GameState (&records)[2]) {
  const GameTables tables;
  LoadProgress progress;
  for (unsigned i = 0;; ++i) {
    try {
      SaveRecord(paths, records[i % 2], tables, "POINT", progress);
    } catch (...) {
      _exit(1);
    }
  }
}

TEST(KilledSave, LeavesTheOldOrTheNewRecordWholeEveryTime) {
  constexpr int kRounds = 250;
  testing::TempGameFolder folder;
  const GamePaths paths(folder.Root());
  const GameState records[2] = {Record("古い記録", 111111), Record("新しい記録", -222222)};
  const std::string bytes[2] = {RecordFileBytes(records[0]), RecordFileBytes(records[1])};
  LoadProgress progress;
  SaveRecord(paths, records[0], GameTables{}, "POINT", progress);

  const uint32_t seed = testing::TestSeed();
  std::cout << "killed saves: delays from seed " << seed << " (replay with PELUN3_SEED=" << seed
            << ")" << std::endl;
  std::mt19937 random(seed);
  // Up to 20 ms: from before the first write to many saves later.
  std::uniform_int_distribution<int> delay_us(0, 20000);
  int seen[2] = {0, 0};
  int torn = 0;
  int mid_write = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(paths, records);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(0, kill(child, SIGKILL));
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

    mid_write += RemoveTemporaryFiles(folder) > 0;
    const std::string now = folder.Read(folder.Data("my.dat"));
    if (now == bytes[0]) {
      ++seen[0];
    } else if (now == bytes[1]) {
      ++seen[1];
    } else {
      ++torn;
      ADD_FAILURE() << "round " << round << ": my.dat is torn (" << now.size() << " bytes), seed "
                    << seed;
    }
  }
  std::cout << "killed saves: " << kRounds << " rounds, my.dat old " << seen[0] << " / new "
            << seen[1] << ", killed while writing a file " << mid_write << ", torn " << torn
            << " (seed " << seed << ")\n";
  EXPECT_EQ(0, torn);
}

}  // namespace
}  // namespace pelun3
