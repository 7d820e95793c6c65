/*
 * Holds the fixed table that ties a handler's number in the log to its name, its rule and what
 * reaches it. The recorder looks a handler up by name as it starts and stores the number; playback
 * turns the number back into the rule to run. Each row sets either a control or a timer, and rows
 * stand in number order from 1, which the lookup by number relies on.
 */
#include "replay/replay_handlers.h"

#include <array>

#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "adventure/title_flicker.h"
#include "commands/items.h"
#include "commands/list_panel.h"
#include "commands/magic_and_training.h"
#include "commands/new_game.h"
#include "commands/record_entry.h"
#include "commands/shop.h"

namespace pelun3::replay {

namespace {

// The numbers are the file's: a handler keeps its number for ever.
const std::array<ReplayHandler, 14> kHandlers = {{
    {1, "bouken_bClick", bouken_bClick, Control::bouken_b, std::nullopt},
    {2, "reClick", reClick, Control::re, std::nullopt},
    {3, "magic_bClick", magic_bClick, Control::magic_b, std::nullopt},
    {4, "tokkun_bClick", tokkun_bClick, Control::tokkun_b, std::nullopt},
    {5, "shop_bClick", shop_bClick, Control::shop_b, std::nullopt},
    {6, "item_bClick", item_bClick, Control::item_b, std::nullopt},
    {7, "listMouseDown", listMouseDown, Control::list, std::nullopt},
    {8, "ok_bClick", ok_bClick, Control::ok_b, std::nullopt},
    {9, "Button1Click", Button1Click, Control::Button1, std::nullopt},
    {10, "Button2Click", Button2Click, Control::Button2, std::nullopt},
    {11, "Button3Click", Button3Click, Control::Button3, std::nullopt},
    {12, "BitBtn1Click", BitBtn1Click, Control::BitBtn1, std::nullopt},
    {13, "Timer2Timer", Timer2Timer, std::nullopt, Timer::Timer2},
    {14, "Timer3Timer", Timer3Timer, std::nullopt, Timer::Timer3},
}};

}  // namespace

std::span<const ReplayHandler> ReplayHandlers() { return kHandlers; }

const ReplayHandler* HandlerNamed(std::string_view name) {
  for (const ReplayHandler& handler : kHandlers) {
    if (handler.name == name) return &handler;
  }
  // The recorder takes a null here as a handler that belongs to no run.
  return nullptr;
}

const ReplayHandler* HandlerNumbered(uint8_t number) {
  // Zero must be refused before the subtraction below, which would otherwise index outside the
  // table.
  if (number < 1 || number > kHandlers.size()) return nullptr;
  // Number 13 gives index 12, the row of Timer2Timer.
  return &kHandlers[number - 1];
}

}  // namespace pelun3::replay
