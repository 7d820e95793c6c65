/*
 * Judges a game by what its window shows after a refresh. CurrentRunState reduces timers, buttons
 * and the record entry to one state, and BrokenAfterRefresh adds a missing state and a stray list
 * selection to the broken number rules. Both only read the game.
 */
#include "run_invariants.h"

#include "support/refresh_invariants.h"

namespace pelun3::testing {

namespace {

constexpr Control kCommandButtons[] = {Control::bouken_b, Control::magic_b, Control::item_b,
                                       Control::tokkun_b, Control::shop_b};

bool AnyCommandEnabled(const Screen& screen) {
  for (Control button : kCommandButtons) {
    if (screen.Enabled(button)) return true;
  }
  return false;
}

}  // namespace

// Timer2 splits the decision: on, the run can only be in progress; off, Timer3 tells the title
// from a finished run.
RunState CurrentRunState(const Screen& screen) {
  const bool timer2 = screen.TimerOn(Timer::Timer2);
  const bool re = screen.Enabled(Control::re);
  const bool entry = screen.Visible(Control::entry_box);
  if (timer2) {
    // bouken_b is off while the list panel is open, and tokkun_b may be
    // withdrawn; magic, items and the shop stay usable all through a run.
    const bool usable = screen.TimerOn(Timer::Timer1) && screen.Enabled(Control::magic_b) &&
                        screen.Enabled(Control::item_b) && screen.Enabled(Control::shop_b);
    return re && !entry && usable ? RunState::kInProgress : RunState::kNone;
  }
  // With Timer2 off, a running Timer1 or a single enabled command button already rules out every
  // state.
  if (screen.TimerOn(Timer::Timer1) || AnyCommandEnabled(screen)) return RunState::kNone;
  if (screen.TimerOn(Timer::Timer3)) return re && !entry ? RunState::kTitle : RunState::kNone;
  // Exactly one of `re` and the entry box may be available; both or neither falls through to
  // kNone.
  if (re && !entry) return RunState::kOver;
  if (!re && entry) return RunState::kOverWithEntry;
  return RunState::kNone;
}

std::vector<std::string> BrokenAfterRefresh(const Game& game, bool counters_capped) {
  std::vector<std::string> broken = BrokenNumbersAfterRefresh(game.state, counters_capped);
  const auto expect = [&](bool holds, std::string rule) {
    if (!holds) broken.push_back(std::move(rule));
  };
  const Screen& screen = game.screen;
  // -1 stands for no selection, and is the only value that passes with an empty list.
  expect(screen.ListSelection() >= -1 && screen.ListSelection() < screen.ListCount(),
         "the list selection is outside the list");
  expect(CurrentRunState(screen) != RunState::kNone, "the window is in no state of a run");
  return broken;
}

}  // namespace pelun3::testing
