// pelun3 --verify's verdicts that need no run: a file that is no replay is
// refused with its reason (1), one larger than any replay is refused
// without being read (1), and a file that cannot be read at all is a usage
// error (2) told on standard error.
#include "app/verify_replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

std::string Written(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(VerifyReplay, ExitsAsTheVerdictSays) {
  testing::TempFolder folder;
  const fs::path data = fs::path(PELUN3_GAME_DIR) / "dat";
  testing::TempFolder::Write(folder.Root() / "garbage.replay", "my.dat\r\n");
  {
    std::ofstream large(folder.Root() / "large.replay", std::ios::binary);
    large.seekp(2 << 20);
    large.put('\0');
  }
  fs::create_directory(folder.Root() / "a folder.replay");
  const struct {
    const char* what;
    fs::path file;
    int status;
    const char* out;  // a part of standard output
    const char* errors;
  } rows[] = {
      {"no replay", folder.Root() / "garbage.replay", 1,
       "{\"valid\": false, \"reason\": \"not a replay of this game\"", ""},
      {"larger than any replay", folder.Root() / "large.replay", 1, "\"reason\": \"larger than",
       ""},
      {"a missing file", folder.Root() / "missing.replay", 2, "", "cannot read the replay"},
      {"a folder", folder.Root() / "a folder.replay", 2, "", "cannot read the replay"},
  };
  for (const auto& row : rows) {
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(VerifyReplay(row.file, data, out, errors), row.status) << row.what;
    const std::string printed = Written(out);
    EXPECT_NE(printed.find(row.out), std::string::npos) << row.what << ": " << printed;
    EXPECT_NE(Written(errors).find(row.errors), std::string::npos) << row.what;
    if (row.status == 1) {
      EXPECT_EQ(printed.back(), '\n') << row.what;
    }
    std::fclose(out);
    std::fclose(errors);
  }
}

}  // namespace
}  // namespace pelun3
