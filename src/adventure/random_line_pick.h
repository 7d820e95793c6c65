// The random line pick by which the adventure names what the hero finds: an
// item, a rare item or a companion, drawn from one of the text tables.
#pragma once

#include <cstdint>
#include <optional>

#include "core/random_source.h"
#include "state/game_state.h"

namespace pelun3 {

// The pick draws among lines 0 to 254; the last line of a table is never
// chosen.
constexpr int32_t kPickableLines = 255;

// Draws Random(255) until it lands on a non-empty line, and returns that line.
// A table without any non-empty line among 0..254 (an empty or missing file)
// would make the redraws endless, so it is checked first: then nothing is
// drawn and there is no pick.
std::optional<int32_t> PickLine(const TextTable& table, RandomSource& random);

}  // namespace pelun3
