// The text-line format shared by every file: line ends, the end of a file,
// number lines and the writer's CR LF.
#include "state/text_lines.h"

#include <vector>

#include <gtest/gtest.h>

#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

// Asks for exactly `count` lines, however many the bytes hold, so a row also checks what a read
// past the end gives: "one\rtwo" with a count of 3 yields "one", "two" and then "".
std::vector<std::string> ReadLines(const std::string& bytes, int count) {
  TextLineReader reader(bytes);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
  return lines;
}

// Only CR followed by LF counts as one line end. In "one\n\rtwo" the LF ends "one" and the CR then
// ends an empty line. After 0x1A nothing more is read: "tw\x1Ao" gives "tw", and "three" never
// appears.
TEST(TextLineReader, SplitsLinesAtCrAndTakesThemWhole) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two", ""}},
      {"bare CR", "one\rtwo", {"one", "two", ""}},
      {"bare LF", "one\ntwo\n", {"one", "two", ""}},
      {"LF CR is two line ends", "one\n\rtwo", {"one", "", "two"}},
      {"each way in one file", "one\rtwo\nthree\r\n", {"one", "two", "three"}},
      {"blanks belong to the line", "  a b  \r\n", {"  a b  ", "", ""}},
      {"0x1A ends the file", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw", ""}},
      {"empty lines stay empty", "\r\n\r\nx", {"", "", "x"}},
      {"an empty file", "", {"", "", ""}},
  };
  for (const auto& row : rows) EXPECT_EQ(row.lines, ReadLines(row.bytes, 3)) << row.what;
}

// The line is 1,048,576 characters long and more text follows it, so it must stop at its CR LF and
// not merely at the end of the bytes.
TEST(TextLineReader, TakesAMegabyteLineWhole) {
  const std::string long_line(1 << 20, 'x');
  EXPECT_EQ(long_line, ReadLines(long_line + "\r\nnext", 1)[0]);
}

// In the 32-byte row the 7 is the 33rd byte: the zeros alone give 0, the 7 is skipped with the
// rest of its line, and the next read gives 5.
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
      {"0x1A ends the numbers",
       "7\r\n\x1A"
       "8\r\n",
       {7, 0, 0}},
      {"the edges of 32 bits", "2147483647\r\n-2147483648\r\n", {INT32_MAX, INT32_MIN, 0}},
      {"at most 32 bytes are taken", std::string(32, '0') + "7\r\n5\r\n", {0, 5, 0}},
      {"LF and CR alone end lines", "1\n2\r3\r\n4", {1, 2, 3}},
      {"the rest of an LF line is skipped", "1 x\n2", {1, 2, 0}},
  };
  for (const auto& row : rows) {
    TextLineReader reader(row.bytes);
    std::vector<int32_t> numbers;
    // One read per expected number, so the trailing zeros in a row are reads past the end.
    for (size_t i = 0; i < row.numbers.size(); ++i) numbers.push_back(reader.ReadNumber());
    EXPECT_EQ(row.numbers, numbers) << row.what;
  }
}

// `partial` holds what was read before the refusal. For "2147483648" that is 214748364, since
// taking the final 8 would pass INT32_MAX.
TEST(TextLineReader, RefusesWhatIsNoWholeNumber) {
  const struct {
    std::string bytes;
    int32_t partial;
  } rows[] = {
      {"12abc", 12},
      {"-", 0},
      {"abc", 0},
      {"1.5", 1},
      {"-7x", -7},
      {"2147483648", 214748364},
      {"\x0C"
       "5",
       0},
      {"\x82\xA0", 0},
  };
  for (const auto& row : rows) {
    // If the reader skipped the bad line instead of refusing it, the 9 would turn up in `partial`.
    TextLineReader reader(row.bytes + "\r\n9\r\n");
    // No row expects -1, so a reader that throws without setting `partial` fails even where 0 is
    // expected.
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

}  // namespace
}  // namespace pelun3
