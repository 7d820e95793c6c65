// A game on the recording fake window with a scripted random source, set up
// as a new game leaves it, for the tests of the adventure and its refresh.
#pragma once

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/fake_screen.h"
#include "support/scripted_random.h"

namespace pelun3::testing {

// A run in progress from the numbers a new game starts from, with the window
// as a new game leaves it: the title flicker off, both run timers on and the
// five command buttons enabled. Set here directly: the new game itself is a
// command with tests of its own.
void StartRunInProgress(Game& game, FakeScreen& screen);

// Compares every number of the record, achievements and item counts included,
// naming the field that differs.
void ExpectSameNumbers(const Tmy& expected, const Tmy& actual);

// Names each case of a parameterised test after the `name` of its row.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

class AdventureTest : public ::testing::Test {
 protected:
  AdventureTest();

  // The one draw of a refresh without level-up or death: the score's term.
  void ExpectScoreDraw(int32_t term = 0) { random.Expect(10, term); }

  FakeScreen screen;
  ScriptedRandom random;
  Game game{screen, random};
  Tmy& tmy = game.state.tmy;
};

}  // namespace pelun3::testing
