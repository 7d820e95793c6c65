#include "pacing/pacer.h"

#include <QEvent>
#include <QWidget>

namespace pelun3 {

namespace {

constexpr std::chrono::milliseconds kRefreshInterval(10);
constexpr std::chrono::milliseconds kTitleInterval(5);

}  // namespace

// The refresh wakes at the tick whose batch paints a frame; the title's
// ticks run at each frame of the display, which then opens for their
// picture.
Pacer::Pacer(QWidget& window, Tick refresh, Tick title)
    : window_(window),
      frames_(window),
      refresh_(new CaughtUpTimer(
          &window, kRefreshInterval, [this] { return frames_.FramePeriod(); },
          [this] { return frames_.LastFrame(); })),
      title_(new CaughtUpTimer(&window, kTitleInterval, [this] { return frames_.FramePeriod(); })) {
  refresh_->setObjectName(QStringLiteral("Timer2"));
  title_->setObjectName(QStringLiteral("Timer3"));
  refresh_->TickWith(*title_);
  frames_.SetTicking([this] { return refresh_->isActive() || title_->isActive(); });
  for (CaughtUpTimer* timer : {refresh_, title_}) {
    const Tick& tick = timer == refresh_ ? refresh : title;
    connect(timer, &CaughtUpTimer::timeout, this, [hold = tick.hold, run = tick.run] {
      hold();
      run();
    });
    connect(timer, &CaughtUpTimer::caughtUp, this, tick.show);
  }
  connect(refresh_, &CaughtUpTimer::caughtUp, this, [this] { frames_.AfterTick(); });
  connect(title_, &CaughtUpTimer::frameDue, this, [this] { frames_.OpenFrame(); });
  window_.installEventFilter(this);
}

void Pacer::RunHandler(const std::function<void()>& handler) {
  refresh_->CatchUp();
  handler();
  refresh_->HandlerEnded();
}

void Pacer::Switch(CaughtUpTimer& timer, bool on) {
  if (on) {
    timer.start();
  } else {
    timer.stop();
  }
  frames_.TickingChanged();
}

// A modal box unblocks the window as it closes, before its loop returns to
// the handler or tick that opened it.
bool Pacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowUnblocked) refresh_->BoxClosed();
  return false;
}

}  // namespace pelun3
