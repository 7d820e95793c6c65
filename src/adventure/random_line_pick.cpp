// The random line pick over lines 0 to 254 of a text table.
#include "adventure/random_line_pick.h"

#include <algorithm>

namespace pelun3 {

std::optional<int32_t> PickLine(const TextTable& table, RandomSource& random) {
  const auto pickable_end = table.begin() + kPickableLines;
  if (std::all_of(table.begin(), pickable_end,
                  [](const std::string& line) { return line.empty(); })) {
    return std::nullopt;
  }
  for (;;) {
    const int32_t line = random.Random(kPickableLines);
    if (!table.at(static_cast<size_t>(line)).empty()) return line;
  }
}

}  // namespace pelun3
