// The score of the current run: computed afresh at every refresh from the
// hero's numbers and a random term of 0 to 9, shown in the score label and
// gauge beside the best score.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

namespace pelun3 {

constexpr int32_t kScoreCap = 999999;

// The weighted sum of the distances from the new-game values, plus the random
// term; not yet clamped at 0. Wraps round like every game number.
int32_t WeightedScore(const GameState& state, int32_t random_term);

// The 億/万 grouping: 12万3456, 1億0000万1234. A negative number (only a best
// score read from the record can be one) carries its minus in the leading
// group: -1万2345, -1234.
std::string FormatScore(int32_t value);

// "POINT:" + FormatScore(score) + "点".
std::string ScoreLabel(int32_t score);

// "(HI:" + FormatScore(hi_score) + "点,▽" + name + "さん)".
std::string BestScoreLabel(const Tmy& tmy);

// Draws Random(10), computes the score clamped at 0, writes both labels, caps
// the score at 999999 and sets the score gauge.
void ShowScore(Game& game);

}  // namespace pelun3
