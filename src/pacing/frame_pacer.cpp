#include "pacing/frame_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace pelun3 {

namespace {

// What Qt assumes itself where a screen reports no rate.
constexpr double kFallbackRefreshHz = 60.0;

}  // namespace

FramePacer::FramePacer(QWidget& window)
    : window_(window), clock_([] { return std::chrono::steady_clock::now(); }) {
  next_frame_.setSingleShot(true);
  next_frame_.setTimerType(Qt::PreciseTimer);
  connect(&next_frame_, &QTimer::timeout, this, &FramePacer::PaintHeldFrame);
  window_.installEventFilter(this);
}

std::chrono::nanoseconds FramePacer::FramePeriod() const {
  const QScreen* screen = window_.screen();
  const double reported = screen != nullptr ? screen->refreshRate() : 0.0;
  const double hz = reported >= 1.0 ? reported : kFallbackRefreshHz;
  return std::chrono::nanoseconds(static_cast<int64_t>(1e9 / hz));
}

void FramePacer::SetClock(Clock clock) {
  clock_ = std::move(clock);
  last_frame_ = clock_();
  frame_open_ = false;
}

void FramePacer::RepaintNow(QWidget& widget) {
  passing_ = true;
  widget.repaint();
  passing_ = false;
}

// A repaint() sends the request at once and update() posts it; both reach
// the window here before anything is painted. A request held back leaves the
// window's dirty regions in place, and Qt posts no further request until one
// has been handled, so the held one paints everything that changed meanwhile.
bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
  const TimePoint now = clock_();
  if (passing_ || frame_open_ || FrameDue(now)) {
    last_frame_ = now;
    held_ = false;
    frame_open_ = false;
    next_frame_.stop();
    return false;
  }
  held_ = true;
  if (!ticking_() && !next_frame_.isActive()) WaitForNextFrame(now);
  return true;
}

void FramePacer::SetTicking(std::function<bool()> ticking) { ticking_ = std::move(ticking); }

void FramePacer::AfterTick() {
  if (held_ && FrameDue(clock_())) SendHeldRequest();
}

void FramePacer::TickingChanged() {
  if (held_ && !ticking_() && !next_frame_.isActive()) WaitForNextFrame(clock_());
}

void FramePacer::OpenFrame() {
  if (held_) {
    SendHeldRequest();
  } else {
    frame_open_ = true;
  }
}

void FramePacer::WaitForNextFrame(TimePoint now) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(last_frame_ + FramePeriod() - now);
  next_frame_.start(std::max(wait, std::chrono::milliseconds(1)));
}

// The timer counts whole milliseconds and a test's clock may stand still, so
// the frame is checked against the clock once more.
void FramePacer::PaintHeldFrame() {
  const TimePoint now = clock_();
  if (!held_) return;
  if (!FrameDue(now)) {
    WaitForNextFrame(now);
    return;
  }
  SendHeldRequest();
}

void FramePacer::SendHeldRequest() {
  passing_ = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &request);
  passing_ = false;
}

}  // namespace pelun3
