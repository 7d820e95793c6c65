// The random line pick draws among lines 0 to 254, skips empty lines, and
// makes no draw at all when there is nothing to pick.
#include "adventure/random_line_pick.h"

#include <gtest/gtest.h>

#include "support/scripted_random.h"

namespace pelun3 {
namespace {

using testing::ScriptedRandom;

TEST(RandomLinePick, DrawsAgainUntilItLandsOnAFilledLine) {
  TextTable table;
  table[3] = "three";
  table[200] = "two hundred";
  ScriptedRandom random{{255, 0}, {255, 7}, {255, 200}};
  EXPECT_EQ(PickLine(table, random), 200);
}

TEST(RandomLinePick, TakesTheFirstDrawWhenItsLineIsFilled) {
  TextTable table;
  table[0] = "zero";
  ScriptedRandom random{{255, 0}};
  EXPECT_EQ(PickLine(table, random), 0);
}

TEST(RandomLinePick, LineTwoHundredFiftyFourIsTheLastThatCanBePicked) {
  TextTable table;
  table[254] = "last";
  ScriptedRandom random{{255, 254}};
  EXPECT_EQ(PickLine(table, random), 254);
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
