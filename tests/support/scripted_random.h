// A random source for tests that is told every draw it must see, in order, as
// (n, value) pairs: a draw of another range, or one more than scripted, fails
// the test, so a test pins the order of the draws as well as their results.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>

#include "core/random_source.h"

namespace pelun3::testing {

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::pair<int32_t, int32_t>> draws) : draws_(draws) {}
  ~ScriptedRandom() override;

  // Appends one expected draw: Random(n) returning value.
  void Expect(int32_t n, int32_t value) { draws_.emplace_back(n, value); }
  int32_t Random(int32_t n) override;
  void SeedFromTimeOfDay() override { ++seeds; }

  // How often the game seeded the source.
  int seeds = 0;

  size_t Remaining() const { return draws_.size(); }

 private:
  std::deque<std::pair<int32_t, int32_t>> draws_;
};

}  // namespace pelun3::testing
