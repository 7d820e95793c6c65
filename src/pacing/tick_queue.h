// The ticks of several fast timers on one event loop, in the order real
// timers deliver them: the tick due first comes first, whichever timer it
// belongs to, and a timer whose own tick is still running (it opened a box,
// whose loop goes on delivering the other timers' ticks) delivers none.
// Free of Qt and of the clock, like TickSchedule.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "pacing/tick_schedule.h"

namespace pelun3 {

class TickQueue {
 public:
  using TimePoint = TickSchedule::TimePoint;

  struct DueTick {
    size_t timer;   // its number, from Add
    TimePoint due;  // when it fell due
  };

  // Adds a timer's schedule, which must outlive its place here; the timers
  // are numbered in the order they are added. Of two ticks due at the same
  // moment the timer added first comes first.
  size_t Add(TickSchedule& schedule);
  // The timer is gone: it delivers nothing from now on.
  void Remove(size_t timer) { entries_.at(timer).schedule = nullptr; }

  // Whether the timer's own tick is running.
  void SetTicking(size_t timer, bool ticking) { entries_.at(timer).ticking = ticking; }
  bool Ticking(size_t timer) const { return entries_.at(timer).ticking; }

  // Takes the tick due first at or before `now` off its schedule, or none.
  std::optional<DueTick> TakeDueTick(TimePoint now);

  // A handler held the thread until `now`: every timer's ticks due
  // meanwhile are merged into one, due now; true when there was one. A
  // timer whose tick is running is left to that tick's end.
  bool HeldUntil(TimePoint now);

 private:
  struct Entry {
    TickSchedule* schedule;
    bool ticking = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace pelun3
