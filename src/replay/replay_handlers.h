// The handlers of the window that run rules, as a replay names them: each
// with its number in the file, its name at the window's handler door, the
// rule it runs and what the player needs to reach it (a button or the list
// that must be usable, or a timer that must be on).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/controls.h"
#include "core/game.h"

namespace pelun3::replay {

struct ReplayHandler {
  uint8_t number;
  std::string_view name;
  void (*rule)(Game&);
  // A press of `control`, or a tick of `timer`.
  std::optional<Control> control;
  std::optional<Timer> timer;
};

std::span<const ReplayHandler> ReplayHandlers();
// The handler of that name or number, or none: FormCreate and FormClose run
// no rule of a run and are not kept.
const ReplayHandler* HandlerNamed(std::string_view name);
const ReplayHandler* HandlerNumbered(uint8_t number);

}  // namespace pelun3::replay
