#include "pacing/pacer.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace pelun3 {

namespace {

constexpr std::chrono::milliseconds kRefreshInterval(10);
constexpr std::chrono::milliseconds kTitleInterval(5);
// What Qt assumes itself where a screen reports no rate.
constexpr double kFallbackRefreshHz = 60.0;

}  // namespace

// The refresh wakes at the tick whose batch paints a frame; the title's
// ticks run at each frame of the display.
Pacer::Pacer(QWidget& window, Tick refresh, Tick title)
    : window_(window),
      refresh_(new CaughtUpTimer(
          &window, kRefreshInterval, [this] { return FramePeriod(); },
          [this] { return last_frame_; })),
      title_(new CaughtUpTimer(&window, kTitleInterval, [this] { return FramePeriod(); })) {
  refresh_->setObjectName(QStringLiteral("Timer2"));
  title_->setObjectName(QStringLiteral("Timer3"));
  refresh_->TickWith(*title_);
  for (CaughtUpTimer* timer : {refresh_, title_}) {
    const Tick& tick = timer == refresh_ ? refresh : title;
    connect(timer, &CaughtUpTimer::timeout, this, [hold = tick.hold, run = tick.run] {
      hold();
      run();
    });
    connect(timer, &CaughtUpTimer::caughtUp, this, tick.show);
  }
  window_.installEventFilter(this);
}

void Pacer::RunHandler(const std::function<void()>& handler) {
  refresh_->CatchUp();
  handler();
  refresh_->HandlerEnded();
}

std::chrono::nanoseconds Pacer::FramePeriod() const {
  const QScreen* screen = window_.screen();
  const double reported = screen != nullptr ? screen->refreshRate() : 0.0;
  const double hz = reported >= 1.0 ? reported : kFallbackRefreshHz;
  return std::chrono::nanoseconds(static_cast<int64_t>(1e9 / hz));
}

// Every paint of the window passes through its one update request. A modal
// box unblocks the window as it closes, before its loop returns to the
// handler or tick that opened it.
bool Pacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::UpdateRequest) last_frame_ = std::chrono::steady_clock::now();
  if (event->type() == QEvent::WindowUnblocked) refresh_->BoxClosed();
  return false;
}

}  // namespace pelun3
