#include "pacing/tick_schedule.h"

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

bool TickSchedule::HeldUntil(TimePoint now) {
  if (!running_ || next_due_ >= now) return false;
  // Several ticks missed, or only the one that was due, come as one tick at
  // the end of the hold; its successor is due an interval after that.
  next_due_ = now;
  return true;
}

void TickSchedule::SkippedUntil(TimePoint now) {
  if (running_ && next_due_ <= now) next_due_ = now + interval_;
}

TickSchedule::TimePoint TickSchedule::FirstDueFrom(TimePoint at) const {
  if (at <= next_due_) return next_due_;
  const auto intervals = (at - next_due_ + interval_ - std::chrono::nanoseconds(1)) / interval_;
  return next_due_ + intervals * interval_;
}

}  // namespace pelun3
