// The typed message display as a rule: which part of the text stands at each
// step, when each step is due, and the step counter of the game state. The
// window only shows each part and paints it at once.
#pragma once

#include <functional>
#include <string>

#include "core/typing_schedule.h"
#include "state/game_state.h"

namespace pelun3 {

// Types `text` (Shift_JIS): at each step's deadline `show` gets the part of
// the text due, type_pos counts the steps and is 0 again once the whole text
// stands; returns after the closing pause. While typing is hurried (below),
// the next step shows the whole text and no pause follows.
void TypeMessage(GameState& state, const std::string& text, const TypingClock& clock,
                 const std::function<void(const std::string& shown)>& show);

// The session's end is waiting (a signal from the desktop): the typed display
// holds the window's thread, and the end is acted on only in the event loop,
// so every message from now on is shown whole at the next step. Set from a
// signal handler, hence a lock-free flag and nothing more.
void HurryTyping(bool hurry) noexcept;

}  // namespace pelun3
