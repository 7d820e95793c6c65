// Paints the window at the display's pace. The timers keep their own pace (the
// title flicker changes the picture every 5 ms, the refresh a caption every
// 10 ms), but a monitor shows a frame every 1/60 s or so: a paint between two
// frames costs a paint and a flush to the X server that nobody sees. Every
// paint of the window passes through Qt's one update request to the window;
// the pacer holds back a request that comes before the next frame is due and
// sends it once the frame is due, so each frame shows the latest state of
// every control. Only painting waits: a caption, a gauge or a picture has its
// new value at once. Where a timer ticks anyway (the refresh's batch at the
// first 10 ms tick after the frame is due, the title's frames) the held
// request is sent by the tick, and the pacer wakes the thread with a timer of
// its own only when no tick is coming.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QWidget;

namespace pelun3 {

class FramePacer final : public QObject {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Clock = std::function<TimePoint()>;

  // Paces every paint of `window`, a top-level widget, on the steady clock.
  explicit FramePacer(QWidget& window);

  // Paints `widget` and whatever else of the window is pending now, outside
  // the pace: the typed display shows each step at its deadline.
  void RepaintNow(QWidget& widget);

  // Whether a tick is coming that will send a held request: the window's
  // running timers. Without it the pacer always waits with its own timer.
  void SetTicking(std::function<bool()> ticking);
  // A tick has run: a request held until now is sent if its frame is due.
  void AfterTick();
  // The timers were switched: with no tick coming, a held request waits for
  // its frame on the pacer's own timer.
  void TickingChanged();
  // A frame of the display starts now (the title's frames): the request
  // held or next to come is sent at once.
  void OpenFrame();

  // Whether the pacer's own timer is waiting to send a held request.
  bool WaitingOnItsOwnTimer() const { return next_frame_.isActive(); }

  // Runs the pace on `clock` from now on, as if a frame had just been
  // painted; a test holds the clock to see what a frame would show.
  void SetClock(Clock clock);

  // One frame of the window's screen, at the refresh rate Qt reports for it.
  std::chrono::nanoseconds FramePeriod() const;
  // When the last frame was painted.
  TimePoint LastFrame() const { return last_frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sends the held request once its frame is due.
  void PaintHeldFrame();
  void WaitForNextFrame(TimePoint now);
  void SendHeldRequest();
  bool FrameDue(TimePoint now) const { return now - last_frame_ >= FramePeriod(); }

  QWidget& window_;
  Clock clock_;
  TimePoint last_frame_{};
  QTimer next_frame_;
  std::function<bool()> ticking_ = [] { return false; };
  bool passing_ = false;
  // A request was held back and has not been sent since.
  bool held_ = false;
  // The next request passes whenever it comes.
  bool frame_open_ = false;
};

}  // namespace pelun3
