/*
 * Decides whether a replay's start could come from the game, answering with the first mismatch
 * found as a sentence, or with nothing. Checks that hold in any phase run first: the record entry
 * closed, the numbers within range. Only a start at the title goes on to the stricter comparison
 * with the start-up's values and opening window. A separate comparison covers the fields that
 * outlast a new game.
 */
#include "replay/start_check.h"

#include <cstdint>
#include <tuple>

#include "core/opening_window.h"

namespace pelun3::replay {

namespace {

// fever and explorer count the presses since their item and switch off past
// the tenth.
constexpr int32_t kTimedStateLastCount = 10;

// `bits` picks the visible or the enabled mask; SnapshotOf gives control n bit n, so control 3 is
// read as (mask >> 3) & 1.
bool Shown(const ScreenSnapshot& screen, uint32_t ScreenSnapshot::*bits, Control control) {
  return (screen.*bits >> static_cast<int>(control)) & 1;
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The numbers the start-up leaves outside my.dat and ex.dat, and the window
// the title opens on, as far as a new game keeps them.
std::optional<std::string> UnreachableTitle(const RunStart& start) {
  const GameState& state = start.state;
  const struct {
    bool fresh;
    const char* what;
  } fields[] = {
      {state.fever == 0, "hero fever"},
      {state.explorer == 0, "explorer state"},
      {state.sel_item == 0, "list selection"},
      {start.achievements_written.empty(), "ex.dat written at a run's end"},
  };
  for (const auto& field : fields) {
    if (!field.fresh) {
      return std::string("the title's ") + field.what + " is not the one the start-up sets";
    }
  }
  const OpeningWindow& title = TitleScreenWindow();
  for (const Control control : title.hidden) {
    if (Shown(start.screen, &ScreenSnapshot::visible, control)) {
      return "the title shows a control the start-up hides";
    }
  }
  for (const Control control : title.disabled) {
    if (Shown(start.screen, &ScreenSnapshot::enabled, control)) {
      return "the title enables a command the start-up disables";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UnreachableStart(const RunStart& start) {
  const GameState& state = start.state;
  // Phase and window are recorded separately, so either one alone refuses the start.
  if (state.phase == RunPhase::kRecordEntryOpen ||
      Shown(start.screen, &ScreenSnapshot::visible, Control::entry_box)) {
    return "the start has the record entry open";
  }
  // Both ends count: a fever of 10 passes, 11 is refused.
  const struct {
    bool reachable;
    const char* what;
  } fields[] = {
      {InRange(state.fever, 0, kTimedStateLastCount), "hero fever"},
      {InRange(state.explorer, 0, kTimedStateLastCount), "explorer state"},
      {InRange(state.sel_item, -1, kItemNumbers - 1), "list selection"},
      {state.type_pos == 0, "typed message step"},
      {InRange(state.shake_phase, 0, 1), "title flicker"},
  };
  for (const auto& field : fields) {
    if (!field.reachable) {
      return std::string("the start's ") + field.what + " is not one a game can leave";
    }
  }
  // A fever of 4 passes the ranges above, yet is refused at the title, which needs 0.
  if (state.phase == RunPhase::kTitle) return UnreachableTitle(start);
  return std::nullopt;
}

bool SameKeptByNewGame(const GameState& before, const GameState& after) {
  const auto kept = [](const GameState& state) {
    const Tmy& tmy = state.tmy;
    // The tuple holds references into the caller's states, compared field by field; a field
    // missing here could differ unnoticed.
    return std::tie(tmy.name, tmy.hi_score, tmy.reserved1, tmy.reserved2, tmy.achievements,
                    state.fever, state.explorer, state.sel_item);
  };
  return kept(before) == kept(after);
}

}  // namespace pelun3::replay
