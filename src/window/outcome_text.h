// What the screen reader hears after a press: the messages the press typed,
// whole, then what changed on the status that a sighted player reads off the
// screen (a changed line of the status panel, the days left, the end of the
// run, the new best score). Plain text in Shift_JIS, free of Qt, so the
// wording can be checked on its own.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace pelun3 {

// The parts of the game that an outcome may change, as the status shows them.
struct OutcomeView {
  std::string status;  // the twelve lines of the status panel
  std::string days;    // the days label
  RunPhase phase = RunPhase::kTitle;
  int32_t score = 0;
  int32_t angel_count = 0;
};

OutcomeView ViewOf(const GameState& state);

struct Outcome {
  std::string text;  // Shift_JIS, lines joined by CR; empty: nothing to tell
  // A death, a revival, the end of the run or a new record: said at once,
  // over whatever the screen reader was saying.
  bool assertive = false;
};

// The announcement of one press or tick that typed `messages` (in order)
// and changed the game from `before` to `after`; `completed` is false when
// it ended at an error, whose box tells the rest. Nothing that changed is
// nothing to tell: the score's random term is no outcome, nor is the score.
Outcome DescribeOutcome(const std::vector<std::string>& messages, const OutcomeView& before,
                        const OutcomeView& after, bool completed = true);

// One line for the re-read key: days, HP and MP, level, gold and score.
std::string StatusSummary(const GameState& state);

}  // namespace pelun3
