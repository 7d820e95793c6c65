// Which part of a message the typed display shows at each step, and when each
// step is due. Free of Qt so the steps can be checked on their own: the text
// grows two Shift_JIS bytes a step, whatever the characters are.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>

namespace pelun3 {

// A step every 20 ms, then a pause of 400 ms once the whole text stands.
inline constexpr std::chrono::milliseconds kTypingStepInterval{20};
inline constexpr std::chrono::milliseconds kTypingClosingPause{400};

// The most of a message that is typed. A table line may hold up to 1 MiB (the
// reader's cap), and typed whole at two bytes a step it would hold the window
// for hours; the longest message the shipped tables and texts make is well
// under this. Beyond it the next step shows the whole text at once.
inline constexpr std::size_t kMaxTypedBytes = 1024;

// Steps 0 to (L + 1) / 2 of a text of L bytes: the first shows nothing, which
// wipes the previous message, and the last shows the whole text. A text longer
// than kMaxTypedBytes has one step after its typed part.
constexpr std::size_t TypingStepCount(std::size_t length) {
  return std::min((length + 1) / 2, kMaxTypedBytes / 2 + 1) + 1;
}

// The number of bytes shown at `step`.
constexpr std::size_t TypedPrefixLength(std::size_t length, std::size_t step) {
  if (step > kMaxTypedBytes / 2) return length;
  return std::min(2 * step, length);
}

// Step k is due k intervals after the start, so the time spent painting does
// not stretch a message; the typing ends one interval after the last step
// plus the closing pause.
constexpr std::chrono::milliseconds TypingStepDue(std::size_t step) {
  return kTypingStepInterval * static_cast<std::chrono::milliseconds::rep>(step);
}
constexpr std::chrono::milliseconds TypingEnd(std::size_t length) {
  return TypingStepDue(TypingStepCount(length)) + kTypingClosingPause;
}

// Where the typed display stands in time and how it waits for a deadline.
// The window runs on the steady clock and the thread's own sleep; a test gives
// a clock of its own and sees every deadline the display asked for.
struct TypingClock {
  using TimePoint = std::chrono::steady_clock::time_point;
  std::function<TimePoint()> now;
  std::function<void(TimePoint)> sleep_until;
};

inline TypingClock SteadyTypingClock() {
  return {[] { return std::chrono::steady_clock::now(); },
          [](TypingClock::TimePoint deadline) { std::this_thread::sleep_until(deadline); }};
}

}  // namespace pelun3
