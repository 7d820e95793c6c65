// The fixture of the command tests: a game on the recording fake window with
// a scripted random source, and a run started the way the player starts one.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "commands/list_panel.h"
#include "commands/new_game.h"
#include "core/game.h"
#include "support/fake_screen.h"
#include "support/scripted_random.h"

namespace pelun3::testing {

class CommandTest : public ::testing::Test {
 protected:
  // The score of every status refresh draws Random(10) last.
  void ExpectRefresh(int32_t score_draw = 0) { random.Expect(10, score_draw); }

  // A new game from the title screen, then a clean presentation log.
  void StartRun() {
    ExpectRefresh();
    reClick(game);
    screen.ClearLog();
  }

  // The end of a run as the refresh makes it: the run over, the timers and
  // the command buttons off.
  void EndRun() {
    game.state.phase = RunPhase::kRunOver;
    screen.SetTimer(Timer::Timer2, false);
    screen.SetTimer(Timer::Timer1, false);
    for (Control button : {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b,
                           Control::shop_b}) {
      screen.SetEnabled(button, false);
    }
  }

  // The player points at a line of the list panel.
  void PointAt(int32_t position) {
    screen.SetListSelection(position);
    listMouseDown(game);
  }

  Tmy& hero() { return game.state.tmy; }
  void Own(int32_t item, int32_t count) { hero().item_count[static_cast<size_t>(item)] = count; }
  int32_t Count(int32_t item) const { return game.state.tmy.item_count[static_cast<size_t>(item)]; }

  FakeScreen screen;
  ScriptedRandom random;
  Game game{screen, random};
};

}  // namespace pelun3::testing
