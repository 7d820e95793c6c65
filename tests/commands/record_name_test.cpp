// The name rule: the names the edit box accepts, and what the record keeps of
// whatever reaches the core: at most ten bytes cut at a character boundary,
// and nothing that would break the record file.
#include "commands/record_name.h"

#include <ios>
#include <string>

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
      {"a lead byte before a CR", "AB\x82\rC", "ABC"},
      {"a lead byte before a LF", "\x88\nAB", "AB"},
      {"a lead byte before the end-of-file byte", "A\x9f\x1a", "A"},
      {"a lead byte before a NUL", std::string("A\xe0\0B", 4), "AB"},
      {"a lead byte before a blank", "A\x82 B", "A B"},
      {"a lead byte before a byte no trail can be",
       "A\x82\xfd"
       "B",
       "A\xfd"
       "B"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(row.kept, RecordName(row.typed)) << row.what;
}

// Every pair of bytes after a letter and before another: nothing below 0x20
// ever passes as part of a character, and what the record keeps is always a
// name the edit box would accept.
TEST(RecordNameTest, NoControlByteSurvivesWhateverPrecedesIt) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string typed = {'A', static_cast<char>(first), static_cast<char>(second), 'B'};
      const std::string kept = RecordName(typed);
      for (const char c : kept) {
        ASSERT_GE(static_cast<unsigned char>(c), 0x20) << std::hex << first << " " << second;
      }
      ASSERT_TRUE(IsRecordName(kept)) << std::hex << first << " " << second;
    }
  }
}

TEST(RecordNameTest, TheBoxAcceptsWholeCharactersOfOneLineInTenBytes) {
  const struct {
    const char* what;
    std::string sjis;
    bool accepted;
  } rows[] = {
      {"nothing", "", true},
      {"a single blank", " ", true},
      {"the name the box opens with", Sjis("？？？？"), true},
      {"ten one-byte characters", "ABCDEFGHIJ", true},
      {"eleven one-byte characters", "ABCDEFGHIJK", false},
      {"five full-width characters", Sjis("ぺるんぽる"), true},
      {"a full-width character straddling byte 10", "ABCDEFGHI" + Sjis("あ"), false},
      {"half-width katakana", Sjis("ﾍﾟﾙﾝ12345"), true},
      {"a lead byte at the end", "AB\x82", false},
      {"a lead byte before a CR", "AB\x82\r", false},
      {"a carriage return", "AB\r", false},
      {"a line feed", "A\nB", false},
      {"the delete character", "A\x7f", false},
      {"the end-of-file byte", "A\x1a", false},
  };
  for (const auto& row : rows) EXPECT_EQ(row.accepted, IsRecordName(row.sjis)) << row.what;
}

}  // namespace
}  // namespace pelun3
