// A start seed chosen from outside the game: PELUN3_SEED, a decimal number,
// makes the random source start there instead of at the time of day, so that
// a test run (or a player reporting a fault) plays the same draws again.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_folders.h"

namespace pelun3 {

inline constexpr const char* kSeedVariable = "PELUN3_SEED";

// The seed PELUN3_SEED names, or none when it is unset or not a decimal
// number from 0 to 4294967295: the time of day seeds the game then.
std::optional<uint32_t> StartSeed(const Environment& environment);

}  // namespace pelun3
