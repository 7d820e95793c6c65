// A timer faster than the display whose ticks are run in batches instead of
// waking the thread for every one: the title flicker's 5 ms Timer3 wakes the
// window at each frame, about 60 times a second instead of 200, and the
// refresh's 10 ms Timer2 at the tick that a frame paints, 50 times a second
// instead of 100. What the ticks do is the same as with a real timer
// (TickSchedule): every tick due since the last batch runs, in order, each on
// its own count; a handler between two batches catches the ticks due before
// it first; ticks that fell due while a handler held the thread are merged
// into one, and those due while a timer's own tick had a box open are
// dropped. Timers that tick with one another interleave their ticks in time
// order (TickQueue), as real timers on one event loop do. Only the frames see
// what the batched ticks drew.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "pacing/tick_queue.h"
#include "pacing/tick_schedule.h"

namespace pelun3 {

class CaughtUpTimer final : public QObject {
  Q_OBJECT

 public:
  using TimePoint = TickSchedule::TimePoint;
  using Clock = std::function<TimePoint()>;
  using FramePeriod = std::function<std::chrono::nanoseconds()>;
  using LastFrame = std::function<TimePoint()>;

  // A timer of `interval` whose ticks wait for frames of `frame_period`, on
  // the steady clock: a frame timer runs them.
  CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval, FramePeriod frame_period);
  // A timer of `interval` that wakes at the tick a frame paints: the first
  // one due a frame period after the tick whose batch painted the last frame
  // (or after `last_frame`, when something else painted it since). The
  // first tick after a handler, or
  // after a tick that held the thread, runs on time, since the state it
  // finds is new: a tick that levels the hero up or ends the run plays its
  // sound and types its message when a real timer would.
  CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval, FramePeriod frame_period,
                LastFrame last_frame);
  ~CaughtUpTimer() override;

  // From now on the two timers' ticks come in one time order, on one clock.
  // `other` has ticked with no other timer yet.
  void TickWith(CaughtUpTimer& other);

  std::chrono::milliseconds interval() const { return interval_; }
  Qt::TimerType timerType() const { return Qt::PreciseTimer; }
  bool isActive() const { return schedule_.Running(); }
  void start();
  void stop();

  // Runs every tick due now, of this timer and of those it ticks with. The
  // window calls it before each handler, and the wake or frame timer when
  // it fires.
  void CatchUp();
  // A handler has held the thread until now.
  void HandlerEnded();
  // A modal box has closed: the ticks due before its answer run now, and a
  // timer whose own tick opened it loses the ticks due while it stood.
  void BoxClosed();

  // A frame of the display: the due ticks run.
  void Frame();

  // When a timer of the refresh's pace wakes next, if it is on: at the
  // next tick when that runs on time, else at the tick a frame paints.
  std::optional<TimePoint> NextWake() const;

  // Hands this timer and those it ticks with to a test: the clock from now
  // on is `clock`, and ticks and frames come only from the test's calls of
  // CatchUp and Frame.
  void SetClock(Clock clock);

 signals:
  // One tick of the timer.
  void timeout();
  // The ticks of one batch have run (at least one of this timer): what they
  // left is what the next frame shows.
  void caughtUp();

 private:
  struct Ticking;

  // Runs one tick due at `due`; true when it held the thread past another
  // tick's time, which then comes after the events the hold left waiting.
  bool RunTick(TimePoint due);
  // Sets the wake for the tick a frame paints, or the next one when it is
  // to run on time.
  void ArmWake();

  std::chrono::milliseconds interval_;
  FramePeriod frame_period_;
  // Only the refresh's pace has one.
  LastFrame last_frame_;
  TickSchedule schedule_;
  std::shared_ptr<Ticking> ticking_;
  size_t number_ = 0;
  // The tick running now had a modal box open.
  bool box_during_tick_ = false;
  // The next tick runs at its own time, not at a frame's.
  bool on_time_ = false;
  // When the last tick fell due, and when it ran.
  TimePoint last_due_{};
  TimePoint last_ran_{};
  // The frame timer (title pace) or the wake (refresh pace).
  QTimer wake_;
};

}  // namespace pelun3
