/*
 * Shows a growing prefix of the text at deadlines counted from one start time.
 */
#include "core/typed_message.h"

#include "state/wrapping.h"

namespace pelun3 {

void TypeMessage(GameState& state, const std::string& text, const TypingClock& clock,
                 const std::function<void(const std::string& shown)>& show) {
  const TypingClock::TimePoint start = clock.now();
  const size_t steps = TypingStepCount(text.size());
  for (size_t step = 0; step < steps; ++step) {
    clock.sleep_until(start + TypingStepDue(step));
    // A text of 3 bytes shows 0, 2 and 3 bytes at 0, 20 and 40 ms, and the call returns at 460 ms.
    show(text.substr(0, TypedPrefixLength(text.size(), step)));
    state.type_pos = wrap::Add(state.type_pos, 1);
  }
  state.type_pos = 0;
  clock.sleep_until(start + TypingEnd(text.size()));
}

}  // namespace pelun3
