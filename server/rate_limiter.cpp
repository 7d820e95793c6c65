/*
 * Keeps one token bucket per address key in a map behind a mutex, with no timer: a bucket's refill
 * is worked out from the elapsed time whenever it is looked at. Take turns the address into its
 * key before locking, finds or makes the bucket, refills it, then spends a token or returns a
 * wait.
 */
#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>

namespace pelun3::ranking {

// Both limits are at least 1, so tokens_per_us_ is above zero and Take can divide by it.
RateLimiter::RateLimiter(int per_minute, size_t max_addresses)
    : capacity_(std::max(per_minute, 1)),
      tokens_per_us_(capacity_ / 60e6),
      max_addresses_(std::max<size_t>(max_addresses, 1)) {}

double RateLimiter::Refilled(const Bucket& bucket, int64_t now_us) const {
  // A clock set back refills nothing rather than draining the bucket.
  const int64_t elapsed = std::max<int64_t>(now_us - bucket.updated_us, 0);
  return std::min(capacity_, bucket.tokens + static_cast<double>(elapsed) * tokens_per_us_);
}

void RateLimiter::DropFullBuckets(int64_t now_us) {
  std::erase_if(buckets_,
                [&](const auto& entry) { return Refilled(entry.second, now_us) >= capacity_; });
}

int64_t RateLimiter::Take(const std::string& address, int64_t now_us) {
  const std::string key = AddressKey(address);
  std::lock_guard lock(mutex_);
  auto found = buckets_.find(key);
  if (found == buckets_.end()) {
    if (buckets_.size() >= max_addresses_) DropFullBuckets(now_us);
    if (buckets_.size() >= max_addresses_) return 1;
    found = buckets_.emplace(key, Bucket{capacity_, now_us}).first;
  }
  Bucket& bucket = found->second;
  bucket.tokens = Refilled(bucket, now_us);
  // Keeping the later time stops a clock set back from refilling the same stretch twice.
  bucket.updated_us = std::max(bucket.updated_us, now_us);
  if (bucket.tokens >= 1.0) {
    bucket.tokens -= 1.0;
    return 0;
  }
  // At 10 a minute a bucket holding 0.75 tokens lacks 1.5 seconds of refill, which is returned as
  // 2.
  return std::max<int64_t>(
      1, static_cast<int64_t>(std::ceil((1.0 - bucket.tokens) / tokens_per_us_ / 1e6)));
}

std::string AddressKey(const std::string& address) {
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
  static const unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  if (std::memcmp(v6.s6_addr, kMappedPrefix, sizeof kMappedPrefix) == 0) {
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, v6.s6_addr + 12, text, sizeof text);
    return text;
  }
  // Clearing the low 8 bytes gives a whole /64 one key: 2001:db8::5 becomes 2001:db8::/64.
  std::memset(v6.s6_addr + 8, 0, 8);
  char text[INET6_ADDRSTRLEN];
  inet_ntop(AF_INET6, &v6, text, sizeof text);
  return std::string(text) + "/64";
}

}  // namespace pelun3::ranking
