// The clean record and achievements files shipped with the game: byte for
// byte what the game itself writes for a fresh record named ？？？？ and for
// nine zero achievements, and present in the game folder.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST(RecordsTest, GameFolderHasARecordAndAchievements) {
  // Their content may be a player's by now, so only their presence is checked.
  EXPECT_TRUE(fs::is_regular_file(fs::path(PELUN3_GAME_DIR) / "dat" / "my.dat"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(PELUN3_GAME_DIR) / "dat" / "ex.dat"));
}

}  // namespace
}  // namespace pelun3::content
