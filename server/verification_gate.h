// The bound on replays running at once: each costs a core while it runs, so
// more than the machine has only makes every one of them slower.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace pelun3::ranking {

class VerificationGate {
 public:
  explicit VerificationGate(int slots) : free_(slots < 1 ? 1 : slots) {}

  // A slot held for one replay; `held()` is false when none came free in time.
  class Slot {
   public:
    Slot(VerificationGate& gate, std::chrono::milliseconds wait) : gate_(gate) {
      std::unique_lock lock(gate_.mutex_);
      held_ = gate_.freed_.wait_for(lock, wait, [&] { return gate_.free_ > 0; });
      if (held_) --gate_.free_;
    }
    ~Slot() {
      if (!held_) return;
      {
        std::lock_guard lock(gate_.mutex_);
        ++gate_.free_;
      }
      gate_.freed_.notify_one();
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    bool held() const { return held_; }

   private:
    VerificationGate& gate_;
    bool held_ = false;
  };

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  int free_;
};

}  // namespace pelun3::ranking
