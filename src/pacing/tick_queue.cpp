/*
 * Picks the earliest due tick by scanning the schedules afresh at each call, so timers switched
 * on, off or removed between calls need no upkeep here.
 */
#include "pacing/tick_queue.h"

namespace pelun3 {

// The number is an index, and it stays valid because Remove nulls an entry instead of erasing it.
size_t TickQueue::Add(TickSchedule& schedule) {
  entries_.push_back({&schedule});
  return entries_.size() - 1;
}

std::optional<TickQueue::DueTick> TickQueue::TakeDueTick(TimePoint now) {
  std::optional<size_t> first;
  for (size_t timer = 0; timer < entries_.size(); ++timer) {
    const Entry& entry = entries_[timer];
    if (entry.schedule == nullptr || entry.ticking || !entry.schedule->Running()) continue;
    if (entry.schedule->NextDue() > now) continue;
    // Strictly earlier wins: if timers 0 and 1 are both due at 10 ms, 0 stays first.
    if (!first || entry.schedule->NextDue() < entries_[*first].schedule->NextDue()) first = timer;
  }
  if (!first) return std::nullopt;
  TickSchedule& schedule = *entries_[*first].schedule;
  // Read before the tick is taken off, while NextDue still names this tick.
  const TimePoint due = schedule.NextDue();
  schedule.TakeDueTick(now);
  return DueTick{*first, due};
}

bool TickQueue::HeldUntil(TimePoint now) {
  bool due = false;
  for (const Entry& entry : entries_) {
    // No early return once one is due, since the call itself merges each schedule's ticks.
    if (entry.schedule != nullptr && !entry.ticking && entry.schedule->HeldUntil(now)) due = true;
  }
  return due;
}

}  // namespace pelun3
