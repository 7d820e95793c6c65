// The random line pick draws among lines 0 to 254, skips empty lines, and
// makes no draw at all when there is nothing to pick.
#include "adventure/random_line_pick.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/scripted_random.h"

namespace pelun3 {
namespace {

using testing::ScriptedRandom;

// Each row: the filled lines, the draws the pick makes, and the line picked.
TEST(RandomLinePick, DrawsUntilItLandsOnAFilledLine) {
  const struct {
    const char* what;
    std::vector<int> filled;
    std::vector<int32_t> draws;
    int32_t picked;
  } rows[] = {
      {"the first draw lands on a filled line", {0}, {0}, 0},
      {"empty lines are drawn again", {3, 200}, {0, 7, 200}, 200},
      {"line 254 is the last that can be picked", {254}, {254}, 254},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TextTable table;
    for (const int line : row.filled) table[static_cast<size_t>(line)] = "filled";
    ScriptedRandom random;
    for (const int32_t draw : row.draws) random.Expect(255, draw);
    EXPECT_EQ(PickLine(table, random), row.picked);
  }
}

// Line 255 is outside the pick: a table filled only there is as good as empty,
// and an empty table must not make the redraws endless.
TEST(RandomLinePick, WithoutAFilledLineAmongTheFirst255ThereIsNoPickAndNoDraw) {
  TextTable only_last_line;
  only_last_line[255] = "never picked";
  ScriptedRandom random;
  EXPECT_EQ(PickLine(only_last_line, random), std::nullopt);
  EXPECT_EQ(PickLine(TextTable{}, random), std::nullopt);
}

}  // namespace
}  // namespace pelun3
