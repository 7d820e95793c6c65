// How the window opens on the title screen, as far as the rules can see and
// change it: the captions, the disabled commands, the hidden controls, the
// running timer and the gauges. The window and the tests' recording fake both
// open from this one table, so the fake cannot drift from the window.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/screen.h"

namespace pelun3 {

struct OpeningGauge {
  Control gauge;
  int32_t max;
  int32_t progress;
  Rgb bar;
  Rgb background;
};

struct OpeningWindow {
  std::vector<std::pair<Control, std::string>> captions;  // Shift_JIS
  std::vector<Control> disabled;
  std::vector<Control> hidden;
  std::vector<Timer> timers_on;
  std::vector<OpeningGauge> gauges;
};

const OpeningWindow& TitleScreenWindow();

// Sets the window's captions, switches and gauges to the title screen's.
void OpenTitleScreen(Screen& screen);

}  // namespace pelun3
