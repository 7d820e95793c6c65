// The keys of the player's own choices, on top of the game's: Ctrl+1 to
// Ctrl+4 zoom the window, F11 and Alt+Enter switch the full screen, M mutes
// and unmutes, - and + turn the volume down and up, R tells a screen reader
// the last outcome again with a line of the status, and F on the title
// screen turns the title's flashing off and on. They act while the game's
// window is active and no box is open; a key the name box takes as a letter
// is typed there instead.
#pragma once

#include <functional>

class QWidget;

namespace pelun3 {

struct PlayKeyActions {
  std::function<void(int zoom)> zoom;
  std::function<void()> toggle_full_screen;
  std::function<void()> toggle_mute;
  std::function<void(int steps)> step_volume;  // +1 louder, -1 quieter
  std::function<void()> repeat_last_outcome;
  std::function<void()> toggle_flashing;
};

// Ctrl+1 to Ctrl+`max_zoom` choose the zoom.
void BindPlayKeys(QWidget& form, int max_zoom, PlayKeyActions actions);

}  // namespace pelun3
