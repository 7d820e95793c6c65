// The clean record and achievements files shipped with the game: byte for
// byte what the game itself writes for a fresh record named ？？？？ and for
// nine zero achievements, and present in the game folder.
#include <filesystem>

#include <gtest/gtest.h>

#include "content/file_formats.h"
#include "state/record_files.h"
#include "state/sjis.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kClean = PELUN3_CLEAN_RECORDS_DIR;

GameState FreshRecord() {
  GameState state;
  state.tmy.name = Sjis("？？？？");
  state.tmy.lv = 1;
  state.tmy.max_hp = 10;
  state.tmy.max_mp = 10;
  state.tmy.hp = 10;
  state.tmy.mp = 10;
  return state;
}

TEST(RecordsTest, CleanRecordIsTheGamesOwnFreshRecord) {
  const std::string bytes = ReadBytes(kClean / "my.dat");
  EXPECT_EQ(bytes, RecordFileBytes(FreshRecord()));
  const auto lines = CrLfLines(bytes);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 275u);
}

TEST(RecordsTest, CleanAchievementsAreNineZeros) {
  EXPECT_EQ(ReadBytes(kClean / "ex.dat"), AchievementsFileBytes(Achievements{}));
  EXPECT_EQ(ReadBytes(kClean / "ex.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

// The build copies the clean files in, and a player's game may have written
// them since: either way they are whole files that the game reads and writes
// back byte for byte, and without a results sheet no record was ever saved.
TEST(RecordsTest, GameFolderHoldsRecordsTheGameReadsBackByteForByte) {
  const fs::path game = PELUN3_GAME_DIR;
  const std::string record = ReadBytes(game / "dat" / "my.dat");
  const std::string achievements = ReadBytes(game / "dat" / "ex.dat");
  GameState state;
  GameTables tables;
  LoadProgress progress;
  LoadData(GamePaths(game), state, tables, progress);
  EXPECT_EQ(record, RecordFileBytes(state));
  EXPECT_EQ(achievements, AchievementsFileBytes(state.tmy.achievements));
  if (!fs::exists(game / "結果.txt")) {
    EXPECT_EQ(record, ReadBytes(kClean / "my.dat")) << "no game has saved a record here";
  }
}

}  // namespace
}  // namespace pelun3::content
