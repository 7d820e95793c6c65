// The per-address limit on sent runs: a bucket of `per_minute` tokens for
// each address, refilled evenly over a minute, one token a run. An IPv6
// address counts by its /64, which one subscriber usually holds whole.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelun3::ranking {

class RateLimiter {
 public:
  // At most `max_addresses` buckets are kept; past that the full ones (of
  // addresses quiet for a minute) are dropped, and while none can be, a new
  // address waits, so the memory stays bounded under a flood of addresses.
  RateLimiter(int per_minute, size_t max_addresses = 100000);

  // 0 when a run from `address` at `now_us` may go on (it is counted), or
  // the seconds to wait before the next one may.
  int64_t Take(const std::string& address, int64_t now_us);

 private:
  struct Bucket {
    double tokens;
    int64_t updated_us;
  };
  double Refilled(const Bucket& bucket, int64_t now_us) const;
  void DropFullBuckets(int64_t now_us);

  const double capacity_;
  const double tokens_per_us_;
  const size_t max_addresses_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

// The part of an address the limit counts: the address itself for IPv4,
// the first 64 bits for IPv6 (an IPv4-mapped one counts as IPv4).
std::string AddressKey(const std::string& address);

}  // namespace pelun3::ranking
