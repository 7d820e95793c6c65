// Paths in error boxes: each part shown the way it is written, UTF-8 or the
// Shift_JIS bytes of a folder unpacked from a Japanese zip.
#include "state/path_text.h"

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

TEST(PathForMessage, ShowsEachPartAsItIsWritten) {
  const std::string sjis_folder = "\x83\x79\x83\x8B\x83\x93";  // ペルン in Shift_JIS bytes
  const struct {
    const char* what;
    std::string path;
    std::string shown;
  } rows[] = {
      {"plain", "/home/a/dat/my.dat", "/home/a/dat/my.dat"},
      {"UTF-8 parts", "/home/プレイヤー/結果.txt", Sjis("/home/プレイヤー/結果.txt")},
      {"a Shift_JIS folder", "/games/" + sjis_folder + "/dat/my.dat",
       "/games/" + sjis_folder + "/dat/my.dat"},
      {"both in one path", "/" + sjis_folder + "/結果.txt",
       "/" + sjis_folder + "/" + Sjis("結果.txt")},
      {"a character CP932 has not", "/a/\xF0\x9F\x98\x80.dat", "/a/?.dat"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.shown, PathForMessage(row.path)) << row.what;
}

}  // namespace
}  // namespace pelun3
