// The name the record keeps: whatever reaches the core, at most ten bytes cut
// at a character boundary, and nothing that would break the record file.
#include "commands/record_name.h"

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

TEST(RecordNameTest, KeepsWhatFitsAndCutsAtACharacterBoundary) {
  const struct {
    const char* what;
    std::string typed;
    std::string kept;
  } rows[] = {
      {"one blank", " ", " "},
      {"ten letters", "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {"twelve letters", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
      {"five full-width", Sjis("ぺるんぺる"), Sjis("ぺるんぺる")},
      {"six full-width", Sjis("ぺるんぺるん"), Sjis("ぺるんぺる")},
      {"a full-width that would straddle byte 10", "ABCDEFGHI" + Sjis("あ"), "ABCDEFGHI"},
      {"half-width katakana are one byte", Sjis("ﾍﾟﾙﾝﾍﾟﾙﾝ!!"), Sjis("ﾍﾟﾙﾝﾍﾟﾙﾝ!!")},
      {"a lead byte without its trail", "AB\x82", "AB"},
      {"line ends and the end-of-file byte", "AB\rC\nD\x1a", "ABCD"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(row.kept, RecordName(row.typed)) << row.what;
}

}  // namespace
}  // namespace pelun3
