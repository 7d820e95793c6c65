// The conversion between the UTF-8 of the source and the CP932 bytes of the
// game's text and files, both ways.
#include "state/sjis.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

struct Encoding {
  const char* what;
  const char* utf8;
  std::string cp932;
};

// The rows where CP932 differs from plain Shift_JIS, half-width katakana as
// single bytes, and some of the game's own texts.
const Encoding kEncodings[] = {
    {"wave dash is the full-width tilde", "～", "\x81\x60"},
    {"full-width hyphen-minus", "－", "\x81\x7C"},
    {"backslash stays ASCII 5C", "\\", "\x5C"},
    {"parallel sign", "∥", "\x81\x61"},
    {"full-width not sign", "￢", "\x81\xCA"},
    {"NEC circled digit", "①", "\x87\x40"},
    {"half-width katakana, one byte each", "ﾕｱ･ｽﾃｰﾀｽ", "\xD5\xB1\xA5\xBD\xC3\xB0\xC0\xBD"},
    {"the adventure button", "冒険！！！", "\x96\x60\x8C\xAF\x81\x49\x81\x49\x81\x49"},
    {"the application title", "ペルン3", "\x83\x79\x83\x8B\x83\x93\x33"},
    {"line break stays CR", "a\rb", "a\rb"},
};

TEST(Sjis, EncodesTheGameTextsAsCp932) {
  for (const auto& row : kEncodings) {
    EXPECT_EQ(row.cp932, Sjis(row.utf8)) << row.what;
    EXPECT_EQ(row.cp932, Utf8ToCp932(row.utf8).value_or("?")) << row.what;
  }
}

TEST(Sjis, KeepsEachConversionForTheLifeOfTheProcess) {
  const std::string& first = Sjis("どうしますか？");
  const std::string& again = Sjis("どうしますか？");
  EXPECT_EQ(&first, &again);
}

TEST(Sjis, RefusesCharactersWithoutACp932Form) {
  EXPECT_FALSE(Utf8ToCp932("caf\xC3\xA9"));       // é
  EXPECT_FALSE(Utf8ToCp932("\xF0\x9F\x98\x80"));  // an emoji
  EXPECT_FALSE(Utf8ToCp932("\xE3\x81"));          // cut UTF-8
  // Tag characters, which glibc would turn into nothing and so drop silently.
  EXPECT_FALSE(Utf8ToCp932("A\xF3\xA0\x80\x81"));  // U+E0001
  EXPECT_FALSE(Utf8ToCp932("\xF3\xA0\x81\xBF"));   // U+E007F alone
  EXPECT_THROW(Sjis("caf\xC3\xA9"), std::logic_error);
}

TEST(Cp932ToUtf8, DecodesEveryRowBack) {
  for (const auto& row : kEncodings) {
    std::string expected = row.utf8;
    for (char& c : expected) {
      if (c == '\r') c = '\n';
    }
    EXPECT_EQ(expected, Cp932ToUtf8(row.cp932)) << row.what;
  }
  EXPECT_EQ("ⅰ", Cp932ToUtf8("\xFA\x40")) << "IBM extension";
  EXPECT_EQ("ⅰ", Cp932ToUtf8("\xEE\xEF")) << "NEC-selected IBM extension";
}

TEST(Cp932ToUtf8, ShowsLineBreaksAndSurvivesBadBytes) {
  const struct {
    const char* what;
    std::string sjis;
    std::string utf8;
  } rows[] = {
      {"CR is a line break", "a\rb", "a\nb"},
      {"CR LF is one line break", "a\r\nb", "a\nb"},
      {"an incomplete trailing lead byte is dropped", "A\x82", "A"},
      {"a lone lead byte is dropped", "\x82", ""},
      {"a byte that starts nothing", "a\x80z", "a\xEF\xBF\xBDz"},
      {"0xFF", "\xFF", "\xEF\xBF\xBD"},
      {"lead byte before a CR", "\x82\rz", "\xEF\xBF\xBD\nz"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(row.utf8, Cp932ToUtf8(row.sjis)) << row.what;
}

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsLeadByte(int byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// What one byte alone shows: ASCII as itself (CR as a line break), half-width
// katakana from U+FF61, a lead byte at the end nothing, any other byte U+FFFD.
std::string ShownAlone(int byte) {
  if (byte == '\r') return "\n";
  if (byte < 0x80) return std::string(1, static_cast<char>(byte));
  if (byte >= 0xA1 && byte <= 0xDF) {
    const int code = 0xFF61 + byte - 0xA1;
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
  }
  return IsLeadByte(byte) ? "" : kReplacement;
}

TEST(Cp932ToUtf8, EveryByteAloneShowsItselfOrTheReplacement) {
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(ShownAlone(byte), Cp932ToUtf8(std::string(1, static_cast<char>(byte)))) << byte;
  }
}

// Every pair after a lead byte: a CP932 character comes back as one
// character that encodes to the same shown text again; a pair that is none
// shows U+FFFD for the lead byte and then the second byte alone.
TEST(Cp932ToUtf8, KeepsEveryDoubleByteCharacterAndReplacesEveryBadPair) {
  int characters = 0;
  for (int lead = 0; lead < 256; ++lead) {
    if (!IsLeadByte(lead)) continue;
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string shown = Cp932ToUtf8(pair);
      if (shown.find(kReplacement) == std::string::npos) {
        ++characters;
        const std::optional<std::string> again = Utf8ToCp932(shown);
        ASSERT_TRUE(again) << lead << " " << trail;
        EXPECT_EQ(shown, Cp932ToUtf8(*again)) << lead << " " << trail;
        EXPECT_EQ(again->size(), 2u) << lead << " " << trail;
      } else {
        EXPECT_EQ(kReplacement + ShownAlone(trail), shown) << lead << " " << trail;
      }
    }
  }
  // JIS X 0208 with the NEC and IBM extensions and the user-defined area.
  EXPECT_GT(characters, 9000);
}

}  // namespace
}  // namespace pelun3
