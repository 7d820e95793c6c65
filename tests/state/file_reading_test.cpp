// The one reader of files from outside: whole regular files only, never
// blocking on a FIFO or a device, never more than its cap.
#include "state/file_reading.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/game_error.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

TEST(ReadRegularFile, TakesOnlyRegularFilesUpToItsCap) {
  testing::TempFolder folder;
  const fs::path root = folder.Root();
  folder.Write(root / "exact", std::string(100, 'x'));
  folder.Write(root / "over", std::string(101, 'x'));
  folder.Write(root / "empty", "");
  ASSERT_EQ(0, ::mkfifo((root / "fifo").c_str(), 0600));
  fs::create_directory(root / "folder");
  fs::create_symlink("/dev/zero", root / "zero");
  fs::create_symlink(root / "exact", root / "link");
  const struct {
    const char* file;
    int error;
    std::size_t size;
  } rows[] = {
      {"exact", 0, 100},   {"link", 0, 100},    {"empty", 0, 0},       {"over", EFBIG, 0},
      {"fifo", ENOENT, 0}, {"zero", ENOENT, 0}, {"folder", EISDIR, 0}, {"missing", ENOENT, 0},
  };
  for (const auto& row : rows) {
    const FileContent content = ReadRegularFile(root / row.file, 100);
    EXPECT_EQ(row.error, content.error) << row.file;
    EXPECT_EQ(row.error == 0, content.bytes.has_value()) << row.file;
    if (content.bytes) {
      EXPECT_EQ(row.size, content.bytes->size()) << row.file;
    }
  }
  EXPECT_EQ(ENOENT, ReadRegularFile("/dev/zero", 100).error);
}

// A sparse file of a gigabyte costs nothing to make and is refused by its size
// alone, before a byte of it is read.
TEST(ReadRegularFile, ARecordOrTableLongerThanAMebibyteIsAnIoError) {
  testing::TempFolder folder;
  const fs::path huge = folder.Root() / "my.dat";
  folder.Write(huge, "");
  fs::resize_file(huge, std::uintmax_t{1} << 30);
  try {
    ReadFileIfPresent(huge);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(Sjis("I/O ｴﾗｰ (27)"), error.Text());
  }
  fs::resize_file(huge, kMaxRecordFileBytes);
  EXPECT_EQ(kMaxRecordFileBytes, ReadFileIfPresent(huge).value_or("").size());
}

}  // namespace
}  // namespace pelun3
