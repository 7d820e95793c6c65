// The game's one random source. Rules ask it for Random(n), a uniform number in
// 0..n-1; the order of the draws is part of the rules, so tests replace it with
// a scripted source that checks every draw.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace pelun3 {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int32_t Random(int32_t n) = 0;
  // Start-up seeds the game's source once; a scripted source has nothing to
  // seed.
  virtual void SeedFromTimeOfDay() = 0;
};

// The source of a real game: seeded once at start-up from the time of day,
// or from the start seed a test run chose (app/start_seed.h).
class SystemRandom final : public RandomSource {
 public:
  explicit SystemRandom(uint32_t seed = 0) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // The start-up seed is `seed` from now on, not the time of day.
  void FixStartSeed(uint32_t seed) { start_seed_ = seed; }
  int32_t Random(int32_t n) override;
  void SeedFromTimeOfDay() override { Seed(start_seed_ ? *start_seed_ : TimeOfDaySeed()); }

  // The microseconds of the time of day, as a seed.
  static uint32_t TimeOfDaySeed();

 private:
  std::mt19937 engine_;
  std::optional<uint32_t> start_seed_;
};

}  // namespace pelun3
