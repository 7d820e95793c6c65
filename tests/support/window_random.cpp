/*
 * Answers a draw from the queue kept for its range, or from the seeded stream when that queue is
 * missing or used up; a scripted draw does not advance the stream.
 */
#include "window_random.h"

#include <gtest/gtest.h>

namespace pelun3::testing {

WindowRandom::~WindowRandom() {
  for (const auto& [n, values] : scripted_) {
    EXPECT_TRUE(values.empty()) << values.size() << " scripted draws of Random(" << n
                                << ") were never made";
  }
}

void WindowRandom::Script(int32_t n, std::initializer_list<int32_t> values) {
  for (const int32_t value : values) {
    // For n = 5 the values 0 to 4 pass; for n of 1 or less only 0 does.
    EXPECT_TRUE(value >= 0 && value < (n > 1 ? n : 1))
        << "scripted value " << value << " is outside Random(" << n << ")";
    scripted_[n].push_back(value);
  }
}

int32_t WindowRandom::Random(int32_t n) {
  const auto found = scripted_.find(n);
  if (found == scripted_.end() || found->second.empty()) return stream_.Random(n);
  const int32_t value = found->second.front();
  found->second.pop_front();
  return value;
}

}  // namespace pelun3::testing
