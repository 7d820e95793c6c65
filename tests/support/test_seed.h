// The seed of the chances a test chooses for itself (the delays of a kill,
// the draws of a window's game): PELUN3_SEED when it is set, to replay a run
// a failure printed, and otherwise always the same one.
#pragma once

#include <cstdint>

#include "app/start_seed.h"

namespace pelun3::testing {

inline uint32_t TestSeed() {
  constexpr uint32_t kFixedSeed = 20;
  return StartSeed(ProcessEnvironment()).value_or(kFixedSeed);
}

}  // namespace pelun3::testing
