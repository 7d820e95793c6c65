// Where the game keeps its replays: the last run's always, the record's
// only for a record, nothing said when they cannot be written; and the
// record reset keeps the record's replay aside and takes it away.
#include "replay/replay_files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "commands/record_entry.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/fake_screen.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

using testing::TempGameFolder;

TEST(ReplayFilesTest, TheLastRunIsKeptAlwaysAndTheRecordsRunOnlyForARecord) {
  TempGameFolder folder;
  const GamePaths paths(folder.Root());
  replay::KeepReplayFiles(paths, {"a record's run", true});
  replay::KeepReplayFiles(paths, {"a run after it", false});
  EXPECT_EQ(TempGameFolder::Read(folder.Data("last.replay")), "a run after it");
  EXPECT_EQ(TempGameFolder::Read(folder.Data("best.replay")), "a record's run");
}

TEST(ReplayFilesTest, AReplayThatCannotBeWrittenIsLeftOutWithoutAWord) {
  TempGameFolder folder;
  // A folder in the file's place: the rename over it fails.
  std::filesystem::create_directory(folder.Data("last.replay"));
  EXPECT_NO_THROW(replay::KeepReplayFiles(GamePaths(folder.Root()), {"a run", true}));
  EXPECT_FALSE(std::filesystem::exists(folder.Data("best.replay")));
  EXPECT_NO_THROW(
      replay::KeepReplayFiles(GamePaths(folder.Root() / "missing" / "folder"), {"a run", true}));
}

TEST(ReplayFilesTest, TheRecordResetKeepsTheRecordsReplayAsideAndTakesItAway) {
  TempGameFolder folder;
  testing::FakeScreen screen;
  SystemRandom random;
  Game game(screen, random, GamePaths(folder.Root()));
  game.state.tmy.name = Sjis("ペルン");
  game.state.tmy.hi_score = 5420;
  game.load.achievements_reached = true;
  TempGameFolder::Write(folder.Data("my.dat"), RecordFileBytes(game.state));
  TempGameFolder::Write(folder.Data("best.replay"), "the run behind 5420");
  TempGameFolder::Write(folder.Data("last.replay"), "the last run");
  BitBtn1Click(game);
  EXPECT_EQ(game.state.tmy.hi_score, 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Data("best.replay")));
  EXPECT_EQ(TempGameFolder::Read(folder.Data("best.replay.before-reset")), "the run behind 5420");
  EXPECT_EQ(TempGameFolder::Read(folder.Data("last.replay")), "the last run");
}

}  // namespace
}  // namespace pelun3
