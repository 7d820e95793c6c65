// The text-line format shared by every file: line ends, the end of a file,
// number lines and the writer's CR LF, and saves that never leave a torn file.
#include "state/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ios>
#include <vector>

#include "state/game_error.h"
#include "state/sjis.h"
#include "support/file_size_limit.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes, int count) {
  TextLineReader reader(bytes);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
  return lines;
}

TEST(TextLineReader, SplitsLinesAtCrAndTakesThemWhole) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two", ""}},
      {"bare CR", "one\rtwo", {"one", "two", ""}},
      {"bare LF is a byte of the line", "one\ntwo\n", {"one\ntwo\n", "", ""}},
      {"blanks belong to the line", "  a b  \r\n", {"  a b  ", "", ""}},
      {"0x1A ends the file", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw", ""}},
      {"empty lines stay empty", "\r\n\r\nx", {"", "", "x"}},
      {"an empty file", "", {"", "", ""}},
  };
  for (const auto& row : rows) EXPECT_EQ(row.lines, ReadLines(row.bytes, 3)) << row.what;
}

TEST(TextLineReader, TakesAMegabyteLineWhole) {
  const std::string long_line(1 << 20, 'x');
  EXPECT_EQ(long_line, ReadLines(long_line + "\r\nnext", 1)[0]);
}

TEST(TextLineReader, ReadsNumberLines) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<int32_t> numbers;
  } rows[] = {
      {"one a line", "12\r\n-3\r\n+4\r\n", {12, -3, 4}},
      {"blank lines are skipped, not read as 0", "1\r\n\r\n \t\r\n2\r\n", {1, 2, 0}},
      {"the rest of a line is skipped", "12 34\r\n56\r\n", {12, 56, 0}},
      {"past the end every number is 0", "7", {7, 0, 0}},
      {"0x1A ends the numbers", "7\r\n\x1A" "8\r\n", {7, 0, 0}},
      {"the edges of 32 bits", "2147483647\r\n-2147483648\r\n", {INT32_MAX, INT32_MIN, 0}},
      {"at most 32 bytes are taken", std::string(32, '0') + "7\r\n5\r\n", {0, 5, 0}},
      {"LF alone ends no line", "1\n2\n3\r\n4", {1, 4, 0}},
  };
  for (const auto& row : rows) {
    TextLineReader reader(row.bytes);
    std::vector<int32_t> numbers;
    for (size_t i = 0; i < row.numbers.size(); ++i) numbers.push_back(reader.ReadNumber());
    EXPECT_EQ(row.numbers, numbers) << row.what;
  }
}

TEST(TextLineReader, RefusesWhatIsNoWholeNumber) {
  const struct {
    std::string bytes;
    int32_t partial;
  } rows[] = {
      {"12abc", 12}, {"-", 0}, {"abc", 0}, {"1.5", 1}, {"-7x", -7},
      {"2147483648", 214748364}, {"\x0C" "5", 0}, {"\x82\xA0", 0},
  };
  for (const auto& row : rows) {
    TextLineReader reader(row.bytes + "\r\n9\r\n");
    int32_t partial = -1;
    try {
      reader.ReadNumber(partial);
      ADD_FAILURE() << "no error for " << row.bytes;
    } catch (const GameError& error) {
      EXPECT_EQ(Sjis("入力値が数値ではありません."), error.Text());
    }
    EXPECT_EQ(row.partial, partial) << row.bytes;
  }
}

TEST(TextLineWriter, EndsEveryLineWithCrLf) {
  TextLineWriter writer;
  writer.Line("name ");
  writer.Number(-12);
  writer.Line("");
  writer.Number(0);
  EXPECT_EQ("name \r\n-12\r\n\r\n0\r\n", writer.Bytes());
}

class AtomicWrite : public ::testing::Test {
 protected:
  testing::TempGameFolder folder;

  std::string ErrorOf(const std::filesystem::path& path) {
    try {
      WriteFileAtomically(path, "new\r\n");
    } catch (const GameError& error) {
      return error.Text();
    }
    return "no error";
  }
  size_t FilesIn(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
  }
};

TEST_F(AtomicWrite, ReplacesTheFileWhole) {
  folder.Write(folder.Data("my.dat"), "old\r\n");
  WriteFileAtomically(folder.Data("my.dat"), "new\r\n");
  EXPECT_EQ("new\r\n", folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat")) << "no temporary file is left behind";
}

TEST_F(AtomicWrite, ReportsTheErrnoOfAFolderInTheWayOrAMissingFolder) {
  std::filesystem::create_directory(folder.Data("my.dat"));
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (21)"), ErrorOf(folder.Data("my.dat")));
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), ErrorOf(folder.Root() / "missing" / "my.dat"));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat"));
}

// The save writes a new file and renames it over the old one, which must not
// undo what the player set on the old file: its permission bits come across.
TEST_F(AtomicWrite, TheNewFileKeepsThePermissionBitsOfTheOneItReplaces) {
  for (const std::filesystem::perms mode :
       {std::filesystem::perms(0600), std::filesystem::perms(0640), std::filesystem::perms(0604),
        std::filesystem::perms(0666), std::filesystem::perms(0755)}) {
    folder.Write(folder.Data("my.dat"), "old\r\n");
    std::filesystem::permissions(folder.Data("my.dat"), mode);
    EXPECT_EQ("no error", ErrorOf(folder.Data("my.dat")));
    EXPECT_EQ("new\r\n", folder.Read(folder.Data("my.dat")));
    EXPECT_EQ(mode, std::filesystem::status(folder.Data("my.dat")).permissions()) << std::oct << int(mode);
  }
}

// A file the player made read-only (no write bit at all) is not replaced,
// whoever runs the game: the rename needs only the folder's permission, so
// the save itself refuses, with the error an in-place write would give.
TEST_F(AtomicWrite, AFileMadeReadOnlyIsAnIoErrorAndStaysAsItWas) {
  folder.Write(folder.Data("my.dat"), "old\r\n");
  std::filesystem::permissions(folder.Data("my.dat"), std::filesystem::perms(0444));

  EXPECT_EQ(Sjis("I/O ｴﾗｰ (13)"), ErrorOf(folder.Data("my.dat")));
  EXPECT_EQ("old\r\n", folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(std::filesystem::perms(0444), std::filesystem::status(folder.Data("my.dat")).permissions());
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat")) << "no temporary file is left behind";
}

// A save killed before its rename leaves its temporary file; after a restart
// the process id can come round again, and the next saves must not stumble on
// the names it left.
TEST_F(AtomicWrite, TemporaryFilesLeftByAKilledSaveDoNotStopTheNextSave) {
  for (int n = 0; n < 100; ++n) {
    folder.Write(folder.Data(".my.dat." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp"),
                 "stale");
  }
  EXPECT_EQ("no error", ErrorOf(folder.Data("my.dat")));
  EXPECT_EQ("new\r\n", folder.Read(folder.Data("my.dat")));
}

// A full disk, made real with the file-size limit: the write itself fails
// half-way, and the earlier file must come through byte for byte.
TEST_F(AtomicWrite, AFailedWriteLeavesTheEarlierFileAsItWas) {
  const std::string old_record = "old record\r\n";
  folder.Write(folder.Data("my.dat"), old_record);

  std::string error;
  {
    const testing::FileSizeLimit full_disk(64);
    try {
      WriteFileAtomically(folder.Data("my.dat"), std::string(4096, 'x'));
    } catch (const GameError& e) {
      error = e.Text();
    }
  }

  EXPECT_EQ(Sjis("I/O ｴﾗｰ (27)"), error);
  EXPECT_EQ(old_record, folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat"));
}

}  // namespace
}  // namespace pelun3
