// Paints the window at the display's pace. The timers keep their own pace (the
// title flicker changes the picture every 5 ms, the refresh a caption every
// 10 ms), but a monitor shows a frame every 1/60 s or so: a paint between two
// frames costs a paint and a flush to the X server that nobody sees. Every
// paint of the window passes through Qt's one update request to the window;
// the pacer holds back a request that comes before the next frame is due and
// sends it once the frame is due, so each frame shows the latest state of
// every control. Only painting waits: a caption, a gauge or a picture has its
// new value at once.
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

  // Runs the pace on `clock` from now on, as if a frame had just been
  // painted; a test holds the clock to see what a frame would show.
  void SetClock(Clock clock);

  // One frame of the window's screen, at the refresh rate Qt reports for it.
  std::chrono::nanoseconds FramePeriod() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sends the held request once its frame is due.
  void PaintHeldFrame();
  void WaitForNextFrame(TimePoint now);

  QWidget& window_;
  Clock clock_;
  TimePoint last_frame_{};
  QTimer next_frame_;
  bool passing_ = false;
};

}  // namespace pelun3
