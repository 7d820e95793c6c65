// PELUN3_SEED: only a whole decimal number that fits 32 bits fixes the start
// seed; anything else leaves the game to the time of day.
#include "app/start_seed.h"

#include <gtest/gtest.h>

#include "core/random_source.h"

namespace pelun3 {
namespace {

// Stands in for the process environment: only kSeedVariable yields the given value and any other
// name looks unset, so StartSeed must ask for exactly that name.
Environment With(std::optional<std::string> seed) {
  return [seed](const std::string& name) { return name == kSeedVariable ? seed : std::nullopt; };
}

// The upper bound is exact: 4294967295 is 2^32 - 1 and is taken, while 4294967296 gives no seed. A
// sign, a space or a trailing letter refuses the whole text; no leading digits are salvaged from
// "12x".
TEST(StartSeed, OnlyAWholeDecimalNumberOf32BitsIsASeed) {
  const struct {
    std::optional<std::string> given;
    std::optional<uint32_t> seed;
  } rows[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"0", 0u},
      {"20", 20u},
      {"4294967295", 4294967295u},
      {"4294967296", std::nullopt},
      {"-1", std::nullopt},
      {"12x", std::nullopt},
      {" 12", std::nullopt},
      {"seed", std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(StartSeed(With(row.given)), row.seed) << row.given.value_or("(unset)");
  }
}

TEST(StartSeed, AFixedSeedStartsTheSameDrawsAtEveryStart) {
  const auto draws = [](SystemRandom& random) {
    random.SeedFromTimeOfDay();
    std::vector<int32_t> out;
    for (int i = 0; i < 20; ++i) out.push_back(random.Random(1000));
    return out;
  };
  // Constructed with different values, so equal draws can come only from the seed fixed at 77
  // below.
  SystemRandom first(1);
  SystemRandom second(2);
  first.FixStartSeed(77);
  second.FixStartSeed(77);
  const std::vector<int32_t> once = draws(first);
  EXPECT_EQ(once, draws(second));
  EXPECT_EQ(once, draws(first)) << "seeding again starts the same draws again";
}

}  // namespace
}  // namespace pelun3
