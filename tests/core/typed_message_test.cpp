// The typed display asks for every step at its own deadline from the start,
// so time spent showing a step never stretches the message, and it leaves the
// step counter at 0.
#include "core/typed_message.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

using std::chrono::milliseconds;

// A clock that stands still but for the sleeps it is asked for and the time
// a step takes to show; it records every deadline asked for.
struct RecordingClock {
  TypingClock::TimePoint now{};
  std::vector<milliseconds> deadlines;  // from the start of the message

  TypingClock Clock() {
    const TypingClock::TimePoint start = now;
    return {[this] { return now; },
            [this, start](TypingClock::TimePoint deadline) {
              deadlines.push_back(std::chrono::duration_cast<milliseconds>(deadline - start));
              if (deadline > now) now = deadline;
            }};
  }
};

struct Step {
  std::string shown;
  int32_t type_pos;  // as the step is shown
  friend bool operator==(const Step&, const Step&) = default;
};

TEST(TypedMessage, EachStepIsShownAtItsDeadlineAndThePauseEndsTheMessage) {
  const struct {
    const char* name;
    milliseconds showing_takes;
  } rows[] = {{"instant painting", milliseconds(0)}, {"slow painting", milliseconds(15)}};
  for (const auto& row : rows) {
    RecordingClock clock;
    GameState state;
    std::vector<Step> steps;
    const TypingClock typing = clock.Clock();
    TypeMessage(state, Sjis("あいう"), typing, [&](const std::string& shown) {
      steps.push_back({shown, state.type_pos});
      clock.now += row.showing_takes;
    });
    EXPECT_EQ(clock.deadlines,
              (std::vector<milliseconds>{milliseconds(0), milliseconds(20), milliseconds(40),
                                         milliseconds(60), milliseconds(480)}))
        << row.name;
    EXPECT_EQ(steps,
              (std::vector<Step>{{"", 0}, {Sjis("あ"), 1}, {Sjis("あい"), 2}, {Sjis("あいう"), 3}}))
        << row.name;
    EXPECT_EQ(state.type_pos, 0) << row.name;
  }
}

// A session's end that waits for the loop: the step after it shows the whole
// text and no pause follows, and so for every message after it.
TEST(TypedMessage, HurriedTypingShowsTheWholeTextAtTheNextStep) {
  RecordingClock clock;
  GameState state;
  std::vector<Step> steps;
  const TypingClock typing = clock.Clock();
  TypeMessage(state, Sjis("あいう"), typing, [&](const std::string& shown) {
    steps.push_back({shown, state.type_pos});
    if (steps.size() == 2) HurryTyping(true);
  });
  EXPECT_EQ(clock.deadlines,
            (std::vector<milliseconds>{milliseconds(0), milliseconds(20), milliseconds(40)}));
  EXPECT_EQ(steps, (std::vector<Step>{{"", 0}, {Sjis("あ"), 1}, {Sjis("あいう"), 2}}));
  EXPECT_EQ(state.type_pos, 0);

  steps.clear();
  TypeMessage(state, Sjis("えお"), typing, [&](const std::string& shown) {
    steps.push_back({shown, state.type_pos});
  });
  EXPECT_EQ(steps, (std::vector<Step>{{Sjis("えお"), 0}}));
  HurryTyping(false);
}

}  // namespace
}  // namespace pelun3
