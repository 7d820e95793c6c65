#include "core/tick_schedule.h"

namespace pelun3 {

void TickSchedule::Start(TimePoint now) {
  if (running_) return;
  running_ = true;
  next_due_ = now + interval_;
}

bool TickSchedule::TakeDueTick(TimePoint now) {
  if (!running_ || next_due_ > now) return false;
  next_due_ += interval_;
  return true;
}

void TickSchedule::HeldUntil(TimePoint now) {
  if (!running_ || next_due_ > now) return;
  // Several ticks missed, or only the one that was due, come as one tick at
  // the end of the hold; its successor is due an interval after that.
  next_due_ = now;
}

}  // namespace pelun3
