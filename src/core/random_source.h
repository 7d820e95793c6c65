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

// Where a system source stands: the seed it was given last and the number of
// the engine's outputs taken since. A source put back there draws the same
// numbers from then on, which is what a replay of a run starts from.
struct RandomPosition {
  uint32_t seed = 0;
  uint64_t draws = 0;
  friend bool operator==(const RandomPosition&, const RandomPosition&) = default;
};

// The source of a real game: seeded once at start-up from the time of day,
// or from the start seed a test run chose (app/start_seed.h).
class SystemRandom final : public RandomSource {
 public:
  explicit SystemRandom(uint32_t seed = 0) : engine_(seed), position_{seed, 0} {}
  void Seed(uint32_t seed) { MoveTo({seed, 0}); }
  // The source from `position` on: seeded, and that many outputs skipped.
  void MoveTo(RandomPosition position);
  RandomPosition Position() const { return position_; }
  // The start-up seed is `seed` from now on, not the time of day.
  void FixStartSeed(uint32_t seed) { start_seed_ = seed; }
  int32_t Random(int32_t n) override;
  void SeedFromTimeOfDay() override { Seed(start_seed_ ? *start_seed_ : TimeOfDaySeed()); }

  // The microseconds of the time of day, as a seed.
  static uint32_t TimeOfDaySeed();

 private:
  std::mt19937 engine_;
  // A draw may take more than one output of the engine (the distribution
  // rejects some), so the outputs are counted, not the draws.
  RandomPosition position_;
  std::optional<uint32_t> start_seed_;
};

}  // namespace pelun3
