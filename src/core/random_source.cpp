/*
 * Draws uniform numbers from a Mersenne Twister and counts the engine outputs they take, so that
 * MoveTo can return to the same point.
 */
#include "core/random_source.h"

#include <chrono>

namespace pelun3 {

namespace {

// The engine, counting every output the distribution takes of it.
struct CountedEngine {
  using result_type = std::mt19937::result_type;
  static constexpr result_type min() { return std::mt19937::min(); }
  static constexpr result_type max() { return std::mt19937::max(); }
  result_type operator()() {
    ++outputs;
    return engine();
  }
  // References, so a draw advances the source's own engine and count.
  std::mt19937& engine;
  uint64_t& outputs;
};

}  // namespace

int32_t SystemRandom::Random(int32_t n) {
  // Takes no output, so the position stays; n = 0 would otherwise give the reversed range 0..-1.
  if (n <= 1) return 0;
  CountedEngine counted{engine_, position_.draws};
  return std::uniform_int_distribution<int32_t>(0, n - 1)(counted);
}

void SystemRandom::MoveTo(RandomPosition position) {
  engine_.seed(position.seed);
  engine_.discard(position.draws);
  position_ = position;
}

uint32_t SystemRandom::TimeOfDaySeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Keeps the low 32 bits, which repeat about every 71.6 minutes.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace pelun3
