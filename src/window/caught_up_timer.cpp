#include "window/caught_up_timer.h"

namespace pelun3 {

CaughtUpTimer::CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval, FramePeriod frame_period)
    : QObject(parent),
      interval_(interval),
      frame_period_(std::move(frame_period)),
      clock_([] { return std::chrono::steady_clock::now(); }),
      schedule_(interval) {
  frame_.setTimerType(Qt::PreciseTimer);
  connect(&frame_, &QTimer::timeout, this, &CaughtUpTimer::Frame);
}

void CaughtUpTimer::start() {
  if (schedule_.Running()) return;
  schedule_.Start(clock_());
  // Whole milliseconds, rounded up: a frame never comes before the display's.
  frame_.start(std::chrono::ceil<std::chrono::milliseconds>(frame_period_()));
}

void CaughtUpTimer::stop() {
  schedule_.Stop();
  frame_.stop();
}

void CaughtUpTimer::SetClock(Clock clock) {
  clock_ = std::move(clock);
  frame_.disconnect(this);
}

// The schedule is asked afresh before every tick: a tick may switch the
// timer off, which ends the batch, and a frame inside a box that a tick
// opened goes on from where the batch stands.
void CaughtUpTimer::CatchUp() {
  bool ticked = false;
  while (schedule_.TakeDueTick(clock_())) {
    ticked = true;
    emit timeout();
  }
  if (ticked) emit caughtUp();
}

void CaughtUpTimer::HandlerEnded() { schedule_.HeldUntil(clock_()); }

void CaughtUpTimer::Frame() {
  CatchUp();
  emit frameDue();
}

}  // namespace pelun3
