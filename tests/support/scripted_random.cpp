#include "scripted_random.h"

#include <gtest/gtest.h>

namespace pelun3::testing {

ScriptedRandom::~ScriptedRandom() {
  EXPECT_TRUE(draws_.empty()) << draws_.size() << " scripted draws were never made; next: Random("
                              << (draws_.empty() ? 0 : draws_.front().first) << ")";
}

int32_t ScriptedRandom::Random(int32_t n) {
  if (draws_.empty()) {
    ADD_FAILURE() << "unexpected draw Random(" << n << ")";
    return 0;
  }
  const auto [expected_n, value] = draws_.front();
  draws_.pop_front();
  EXPECT_EQ(expected_n, n) << "a draw of another range than scripted";
  // A value the real source can never give would test a game that cannot be
  // played; the scripted range is checked as well as the rule's.
  // Random(0) and Random(1) both give 0.
  const int32_t top = expected_n > 1 ? expected_n - 1 : 0;
  EXPECT_TRUE(value >= 0 && value <= top) << "scripted value " << value << " is outside 0.." << top;
  return value;
}

}  // namespace pelun3::testing
