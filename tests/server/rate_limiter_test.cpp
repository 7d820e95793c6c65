/*
 * Checks a token bucket kept for each address, on times the tests pass in as microseconds, so an
 * hour passes without waiting. Take gives 0 when a request may go on and otherwise the seconds to
 * wait. The calls on one limiter depend on their order, because a granted one spends a token that
 * later lines count on. AddressKey is checked apart from the limiter, as the step that decides
 * which addresses count as one.
 */
#include "server/rate_limiter.h"

#include <gtest/gtest.h>

namespace pelun3::ranking {
namespace {

constexpr int64_t kSecond = 1'000'000;

TEST(RateLimiter, TakesTheLimitAtOnceThenOneEachShare) {
  RateLimiter limiter(10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(limiter.Take("192.0.2.1", 0), 0) << i;
  EXPECT_EQ(limiter.Take("192.0.2.1", 0), 6);  // a token every 6 s
  // At 5 s only five sixths of a token are back. This refused call must not lose that part, or the
  // call at 6 s would fail.
  EXPECT_GT(limiter.Take("192.0.2.1", 5 * kSecond), 0);
  EXPECT_EQ(limiter.Take("192.0.2.1", 6 * kSecond), 0);
  EXPECT_GT(limiter.Take("192.0.2.1", 6 * kSecond), 0);
  // Another address has its own bucket.
  EXPECT_EQ(limiter.Take("192.0.2.2", 6 * kSecond), 0);
}

TEST(RateLimiter, AQuietMinuteRefillsButNeverPastTheLimit) {
  RateLimiter limiter(3);
  for (int i = 0; i < 3; ++i) limiter.Take("a", 0);
  // An hour at three a minute would earn 180 tokens, but only three are there.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", 3600 * kSecond), 0);
  EXPECT_GT(limiter.Take("a", 3600 * kSecond), 0);
}

TEST(RateLimiter, AClockSetBackRefillsNothing) {
  RateLimiter limiter(1);
  EXPECT_EQ(limiter.Take("a", 100 * kSecond), 0);
  EXPECT_GT(limiter.Take("a", 0), 0);
  // Had the call at time 0 moved the bucket's last time back, these 100 s would count as new and
  // refill it.
  EXPECT_GT(limiter.Take("a", 100 * kSecond), 0);
}

TEST(RateLimiter, TheMemoryIsBoundedUnderManyAddresses) {
  RateLimiter limiter(1, /*max_addresses=*/2);
  EXPECT_EQ(limiter.Take("a", 0), 0);
  EXPECT_EQ(limiter.Take("b", 0), 0);
  EXPECT_GT(limiter.Take("c", 0), 0);             // no room while a and b are counting
  EXPECT_EQ(limiter.Take("c", 60 * kSecond), 0);  // a and b are full again: dropped
  EXPECT_EQ(limiter.Take("a", 60 * kSecond), 0);
}

TEST(AddressKey, Ipv6CountsByItsSlash64AndMappedIpv4AsIpv4) {
  struct Row {
    const char* address;
    const char* key;
  };
  const Row rows[] = {
      {"192.0.2.7", "192.0.2.7"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"not an address", "not an address"},
  };
  for (const Row& row : rows) EXPECT_EQ(AddressKey(row.address), row.key) << row.address;
}

}  // namespace
}  // namespace pelun3::ranking
