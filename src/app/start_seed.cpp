/*
 * Turns the seed variable's text into a number, whole or not at all.
 */
#include "app/start_seed.h"

#include <charconv>
#include <string>

namespace pelun3 {

std::optional<uint32_t> StartSeed(const Environment& environment) {
  const std::optional<std::string> given = environment(kSeedVariable);
  if (!given || given->empty()) return std::nullopt;
  uint32_t seed = 0;
  const char* end = given->data() + given->size();
  const auto [stop, error] = std::from_chars(given->data(), end, seed);
  // For "12x" stop falls short of end; 4294967296 sets error as out of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace pelun3
