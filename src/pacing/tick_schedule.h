// When the ticks of a fast timer fall due, so that they can be run in a batch
// at each frame of the display instead of waking the thread for every one.
// The ticks come out as a real timer of the same interval delivers them: one
// every interval while the event loop is free, in order, each due on its own
// count; while a handler holds the thread none is delivered, and the ticks
// that fell due meanwhile are merged into one, due at the handler's end, with
// the next an interval after it. Free of Qt and of the clock: the caller says
// what time it is, so a test can ask for any order of frames and handlers.
#pragma once

#include <chrono>
#include <cstdint>

namespace pelun3 {

class TickSchedule {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit TickSchedule(std::chrono::nanoseconds interval) : interval_(interval) {}

  bool Running() const { return running_; }

  // The timer is switched on at `now`: the first tick falls due an interval
  // later. Switching on a running timer leaves its ticks where they are.
  void Start(TimePoint now);
  void Stop() { running_ = false; }

  // Takes the next tick due at or before `now` off the schedule: true while
  // one is left. The caller runs the tick and asks again, so a tick that
  // switches the timer off ends the batch.
  bool TakeDueTick(TimePoint now);

  // A handler held the thread until `now`: ticks due meanwhile are merged
  // into one, due now; true when there was one.
  bool HeldUntil(TimePoint now);

  // The timer's own tick opened a modal box that closed at `now`. A real
  // timer delivers nothing to a tick still running, and each pass of the
  // box's loop puts an overdue tick an interval after the pass: the ticks
  // due meanwhile are dropped, and the next is due an interval after the
  // box's last pass.
  void SkippedUntil(TimePoint now);

  // When the next tick falls due.
  TimePoint NextDue() const { return next_due_; }
  // When the first tick due at or after `at` falls due, while the loop
  // stays free.
  TimePoint FirstDueFrom(TimePoint at) const;

 private:
  std::chrono::nanoseconds interval_;
  bool running_ = false;
  TimePoint next_due_{};
};

}  // namespace pelun3
