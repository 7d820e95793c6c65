// Game numbers wrap as two's complement instead of overflowing.
#include "state/wrapping.h"

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;

TEST(Wrapping, WrapsAtTheEdgesAndIsExactInside) {
  EXPECT_EQ(kMin, wrap::Add(kMax, 1));
  EXPECT_EQ(kMax, wrap::Sub(kMin, 1));
  EXPECT_EQ(-2, wrap::Mul(kMax, 2));
  EXPECT_EQ(kMin, wrap::Div(kMin, -1));
  EXPECT_EQ(-3, wrap::Div(-7, 2)) << "div truncates toward zero";
  EXPECT_EQ(12, wrap::Add(5, 7));
  EXPECT_EQ(-2, wrap::Sub(5, 7));
  EXPECT_EQ(-35, wrap::Mul(5, -7));
}

// A formula computed exactly and wrapped once ends where wrapping each step
// would: only the low 32 bits of the exact value count.
TEST(Wrapping, AnExactValueWrapsToItsLow32Bits) {
  EXPECT_EQ(kMin, wrap::Of(int64_t{kMax} + 1));
  EXPECT_EQ(kMax, wrap::Of(int64_t{kMin} - 1));
  EXPECT_EQ(wrap::Mul(kMax, 3), wrap::Of(int64_t{kMax} * 3));
  EXPECT_EQ(wrap::Sub(wrap::Add(wrap::Mul(2, kMax), 7), kMin),
            wrap::Of(2 * int64_t{kMax} + 7 - int64_t{kMin}));
  EXPECT_EQ(-5, wrap::Of(-5));
  EXPECT_EQ(0, wrap::Of(int64_t{1} << 32));
}

}  // namespace
}  // namespace pelun3
