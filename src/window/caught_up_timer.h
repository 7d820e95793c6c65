// A timer faster than the display whose ticks are run in a batch at each
// frame instead of waking the thread for every one: the title flicker's 5 ms
// Timer3 wakes the window about 60 times a second, not 200. What the ticks do
// is the same as with a real timer (TickSchedule): at each frame every tick
// due since the last one runs, in order, and a handler between two frames
// catches the ticks due before it first; ticks that fell due while a handler
// held the thread are merged into one. Only the frame sees what they drew.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/tick_schedule.h"

namespace pelun3 {

class CaughtUpTimer final : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<TickSchedule::TimePoint()>;
  using FramePeriod = std::function<std::chrono::nanoseconds()>;

  // A timer of `interval` whose ticks wait for frames of `frame_period`, on
  // the steady clock.
  CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval, FramePeriod frame_period);

  std::chrono::milliseconds interval() const { return interval_; }
  Qt::TimerType timerType() const { return Qt::PreciseTimer; }
  bool isActive() const { return schedule_.Running(); }
  void start();
  void stop();

  // Runs every tick due now. The window calls it before each handler, and
  // the frame timer at every frame.
  void CatchUp();
  // A handler has held the thread until now.
  void HandlerEnded();

  // A frame of the display: the due ticks run, then frameDue.
  void Frame();

  // Hands the timer to a test: the clock from now on is `clock`, and the
  // frames come only from the test's own calls of Frame.
  void SetClock(Clock clock);

 signals:
  // One tick of the timer.
  void timeout();
  // The ticks of one batch have run (at least one): what they left is what
  // the next frame shows.
  void caughtUp();
  // A frame of the display, once its due ticks have run.
  void frameDue();

 private:
  std::chrono::milliseconds interval_;
  FramePeriod frame_period_;
  Clock clock_;
  TickSchedule schedule_;
  QTimer frame_;
};

}  // namespace pelun3
