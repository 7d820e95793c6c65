// The converter of the table sources: one source line per file line, padded
// with empty lines, and a refusal of every source the game could not read back
// line for line.
#include "tables/table_source.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pelun3::tables {
namespace {

using ::testing::HasSubstr;

// Each row: a source, the file's length in lines, and the Shift_JIS lines.
TEST(TableSourceTest, ConvertsEachSourceLineToOneFileLine) {
  const struct {
    const char* what;
    std::string source;
    size_t lines;
    std::vector<std::string> converted;
  } rows[] = {
      {"padded with empty lines", "a\nb\n", 4, {"a", "b", "", ""}},
      {"exactly the file's length", "a\nb\n", 2, {"a", "b"}},
      {"blanks and empty lines kept, in Shift_JIS",
       " ペルン \n\nﾎﾟﾙｶ\n",
       3,
       {" \x83\x79\x83\x8B\x83\x93 ", "", "\xCE\xDF\xD9\xB6"}},
      {"CR LF", "a\r\nb\r\n", 2, {"a", "b"}},
      {"no end after the last line", "a\nb", 2, {"a", "b"}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ConvertTableSource(row.source, row.lines), row.converted) << row.what;
}

struct RefusedSource {
  const char* what;
  std::string source;
  size_t lines;
  const char* message;
};

TEST(TableSourceTest, RefusesSourcesTheGameWouldReadOtherwise) {
  const RefusedSource rows[] = {
      {"one line too many", "a\nb\nc\n", 2, "line 3"},
      {"an empty line too many", "a\nb\n\n", 2, "line 3"},
      {"a character CP932 lacks", "a\n한\n", 4, "line 2"},
      {"malformed UTF-8", "\xFF\n", 4, "line 1"},
      {"a CR inside a line", "a\rb\n", 4, "line 1"},
      {"an end-of-file byte", "a\nb\x1A\n", 4, "line 2"},
  };
  for (const RefusedSource& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      ConvertTableSource(row.source, row.lines);
      ADD_FAILURE() << "accepted";
    } catch (const TableSourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(row.message));
    }
  }
}

}  // namespace
}  // namespace pelun3::tables
