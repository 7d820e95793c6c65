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

}  // namespace
}  // namespace pelun3
