#include "window/replay_watch.h"

#include <QShortcut>
#include <functional>
#include <thread>

namespace pelun3 {

namespace {

constexpr int kFastest = 16;

// How long the run waited after the handler before the next: a tick stands
// for its timer's interval, a press for nothing (what followed it came on
// the next tick).
std::chrono::microseconds PauseAfter(const replay::ReplayHandler& handler) {
  if (handler.timer == Timer::Timer2) return std::chrono::milliseconds(10);
  if (handler.timer == Timer::Timer3) return std::chrono::milliseconds(5);
  return std::chrono::microseconds(0);
}

}  // namespace

ReplayWatch::ReplayWatch(TForm1& form, const replay::Replay& replay, const GameTables& tables)
    : QObject(&form), form_(form), run_(replay, tables, &form) {
  step_.setSingleShot(true);
  step_.setTimerType(Qt::PreciseTimer);
  connect(&step_, &QTimer::timeout, this, &ReplayWatch::StepOnce);
  const auto key = [&](Qt::Key pressed, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(pressed), &form);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
  };
  key(Qt::Key_Space, [this] { TogglePause(); });
  key(Qt::Key_Right, [this] { Faster(); });
  key(Qt::Key_Escape, [this] { form_.close(); });
  form.SetTypingClock(ScaledClock());
}

void ReplayWatch::Start() {
  run_.ShowStart();
  started_ = true;
  if (!paused_) step_.start(0);
}

void ReplayWatch::StepOnce() {
  const replay::ReplayHandler* handler = nullptr;
  try {
    handler = run_.Step();
  } catch (const replay::ReplayRefused&) {
    // The file was checked before the window opened; a refusal now ends
    // the watch where it stands.
  }
  if (handler == nullptr) {
    ended_ = true;
    return;
  }
  if (!paused_) {
    step_.start(std::chrono::ceil<std::chrono::milliseconds>(PauseAfter(*handler) / speed_));
  }
}

void ReplayWatch::TogglePause() {
  paused_ = !paused_;
  if (!paused_ && started_ && !ended_) step_.start(0);
}

void ReplayWatch::Faster() {
  speed_ = speed_ >= kFastest ? 1 : speed_ * 2;
  form_.SetTypingClock(ScaledClock());
}

// The display's deadlines are in its own time, which runs `speed` times as
// fast as the steady clock from the moment the speed was chosen.
TypingClock ReplayWatch::ScaledClock() const {
  const auto origin = std::chrono::steady_clock::now();
  const int speed = speed_;
  return {[origin, speed] { return origin + (std::chrono::steady_clock::now() - origin) * speed; },
          [origin, speed](TypingClock::TimePoint deadline) {
            std::this_thread::sleep_until(origin + (deadline - origin) / speed);
          }};
}

}  // namespace pelun3
