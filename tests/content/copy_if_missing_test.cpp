// The build puts the clean my.dat and ex.dat into the game folder through
// copy_if_missing.cmake, so a rebuild must never overwrite a player's files.
// The script is run here as the build runs it, on a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_game_folder.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;
using testing::TempGameFolder;

class CopyIfMissingTest : public ::testing::Test {
 protected:
  // The exit status of the script copying source to destination.
  int Run() const {
    const std::string command = std::string("\"") + PELUN3_CMAKE_COMMAND +
                                "\" \"-DSOURCE=" + source_.string() +
                                "\" \"-DDESTINATION=" + destination_.string() + "\" -P \"" +
                                PELUN3_COPY_IF_MISSING + "\" > /dev/null 2>&1";
    return std::system(command.c_str());
  }

  TempGameFolder folder_;
  fs::path source_ = folder_.Root() / "clean.dat";
  fs::path destination_ = folder_.Data("my.dat");
};

TEST_F(CopyIfMissingTest, CopiesTheCleanFileIntoAnEmptyGameFolder) {
  TempGameFolder::Write(source_, "clean\r\n");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(TempGameFolder::Read(destination_), "clean\r\n");
}

TEST_F(CopyIfMissingTest, LeavesAPlayersRecordAsItWas) {
  TempGameFolder::Write(source_, "clean\r\n");
  TempGameFolder::Write(destination_, "the player's record\r\n");
  ASSERT_EQ(Run(), 0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(TempGameFolder::Read(destination_), "the player's record\r\n");
}

TEST_F(CopyIfMissingTest, AMissingCleanFileFailsTheBuildAndLeavesNothingBehind) {
  EXPECT_NE(Run(), 0);
  EXPECT_FALSE(fs::exists(destination_));
  EXPECT_FALSE(fs::exists(destination_.string() + ".part"));
}

}  // namespace
}  // namespace pelun3::content
