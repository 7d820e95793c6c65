/*
 * Draws uniform numbers from the seeded engine and derives seeds from the system clock.
 */
#include "core/random_source.h"

#include <chrono>

namespace pelun3 {

int32_t SystemRandom::Random(int32_t n) {
  // An n of 0 or less would give the distribution an upper bound below 0; the engine does not
  // advance here.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

uint32_t SystemRandom::TimeOfDaySeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace pelun3
