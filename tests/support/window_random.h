// The random source of the tests that run the whole window: a stream seeded
// with the seed the test run chose (PELUN3_SEED, or a fixed one), over which a
// test scripts the draws its assertions rest on, range by range: the next
// Random(n) gives the next value scripted for n, and the stream answers every
// range that has none left.
//
// The window's timers draw as well, as often as the clock lets them: the
// title's placement, Random(4), until the first game, and the score's term,
// Random(10), at every refresh of a run. A script names other ranges, or is
// given once the title has stopped, so that no timer takes a scripted value.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>

#include "core/random_source.h"
#include "support/test_seed.h"

namespace pelun3::testing {

class WindowRandom final : public RandomSource {
 public:
  explicit WindowRandom(uint32_t seed = TestSeed()) : stream_(seed) {}
  ~WindowRandom() override;

  // The next draws of Random(n) give `values`, in order, after those scripted
  // before for n.
  void Script(int32_t n, std::initializer_list<int32_t> values);
  int32_t Random(int32_t n) override;
  // The test's seed stays: the window seeds its source at start-up.
  void SeedFromTimeOfDay() override {}

 private:
  SystemRandom stream_;
  std::map<int32_t, std::deque<int32_t>> scripted_;
};

}  // namespace pelun3::testing
