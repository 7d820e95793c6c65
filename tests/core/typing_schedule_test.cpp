// The typed display grows a message two Shift_JIS bytes a step, from nothing
// to the whole text, whatever the characters are.
#include "core/typing_schedule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

std::vector<size_t> ShownLengths(size_t length) {
  std::vector<size_t> shown;
  for (size_t step = 0; step < TypingStepCount(length); ++step) {
    shown.push_back(TypedPrefixLength(length, step));
  }
  return shown;
}

TEST(TypingSchedule, ShowsTwoMoreBytesEachStepAndEndsWithTheWholeText) {
  const struct {
    size_t length;
    std::vector<size_t> shown;
  } rows[] = {
      {0, {0}}, {1, {0, 1}}, {4, {0, 2, 4}}, {5, {0, 2, 4, 5}}, {6, {0, 2, 4, 6}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ShownLengths(row.length), row.shown) << row.length << " bytes";
  }
}

// A table line can be up to 1 MiB long; typed whole, one would hold the
// window for hours. The first 1,024 bytes are typed (more than any shipped
// message holds) and the next step shows the rest at once.
TEST(TypingSchedule, ALongMessageIsTypedForItsFirst1024BytesAndThenShownWhole) {
  const struct {
    size_t length;
    size_t steps;
    size_t second_to_last;
  } rows[] = {
      {1023, 513, 1022},
      {1024, 513, 1022},
      {1025, 514, 1024},
      {4000, 514, 1024},
      {size_t{1} << 20, 514, 1024},
  };
  for (const auto& row : rows) {
    const std::vector<size_t> shown = ShownLengths(row.length);
    ASSERT_EQ(row.steps, shown.size()) << row.length << " bytes";
    EXPECT_EQ(row.second_to_last, shown[shown.size() - 2]) << row.length << " bytes";
    EXPECT_EQ(row.length, shown.back()) << row.length << " bytes";
    EXPECT_EQ(static_cast<long>(row.steps * 20 + 400), TypingEnd(row.length).count());
  }
}

TEST(TypingSchedule, StepsAreDueEveryTwentyMillisecondsAndEndAfterThePause) {
  EXPECT_EQ(TypingStepDue(0).count(), 0);
  EXPECT_EQ(TypingStepDue(3).count(), 60);
  // 5 bytes: four steps, then the 400 ms pause.
  EXPECT_EQ(TypingEnd(5).count(), 4 * 20 + 400);
  EXPECT_EQ(TypingEnd(0).count(), 20 + 400);
}

// Half-width characters shift the steps onto the first byte of a two-byte
// character; the display drops that byte until the next step completes it.
TEST(TypingSchedule, MixedWidthMessageNeverShowsAHalfCharacterAndEndsWhole) {
  const std::string text = Sjis("ﾀｶﾗ箱を見つけた!\rGOLD+5");
  const std::string whole = Cp932ToUtf8(text);
  std::string shown;
  for (size_t step = 0; step < TypingStepCount(text.size()); ++step) {
    shown = Cp932ToUtf8(text.substr(0, TypedPrefixLength(text.size(), step)));
    EXPECT_EQ(whole.compare(0, shown.size(), shown), 0) << "step " << step << ": " << shown;
  }
  EXPECT_EQ(shown, whole);
}

}  // namespace
}  // namespace pelun3
