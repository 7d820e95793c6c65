/*
 * Checks that a text becomes a quoted JSON string in which quotes, backslashes, control characters
 * and the markup characters <, > and & are escaped, while UTF-8 text and the slash stay as they
 * are.
 */
#include "state/json_text.h"

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

TEST(JsonString, EscapesWhatEndsTheStringOrMarkupAndKeepsTheRest) {
  struct Row {
    std::string_view text;
    const char* json;
  };
  const Row rows[] = {
      {"ペルン", "\"ペルン\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nbreak\r\ttab", "\"line\\u000abreak\\u000d\\u0009tab\""},
      {std::string_view("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\\u007f\""},
      {"</script><!--&", "\"\\u003c/script\\u003e\\u003c!--\\u0026\""},
      {"", "\"\""},
  };
  for (const Row& row : rows) EXPECT_EQ(JsonString(row.text), row.json) << row.json;
}

}  // namespace
}  // namespace pelun3
