/*
 * Types a message against deadlines counted from one start time, cut short by a process-wide flag.
 */
#include "core/typed_message.h"

#include <atomic>

#include "state/wrapping.h"

namespace pelun3 {

namespace {

std::atomic<bool> hurried{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

}  // namespace

void TypeMessage(GameState& state, const std::string& text, const TypingClock& clock,
                 const std::function<void(const std::string& shown)>& show) {
  const TypingClock::TimePoint start = clock.now();
  // Five bytes give four steps, showing 0, 2, 4 and 5 bytes.
  const size_t steps = TypingStepCount(text.size());
  for (size_t step = 0; step < steps; ++step) {
    clock.sleep_until(start + TypingStepDue(step));
    // Read once a step, so the text shown and the break below agree even when a signal arrives
    // between them.
    const bool hurry = hurried.load();
    show(hurry ? text : text.substr(0, TypedPrefixLength(text.size(), step)));
    state.type_pos = wrap::Add(state.type_pos, 1);
    if (hurry) break;
  }
  state.type_pos = 0;
  if (!hurried.load()) clock.sleep_until(start + TypingEnd(text.size()));
}

void HurryTyping(bool hurry) noexcept { hurried.store(hurry); }

}  // namespace pelun3
