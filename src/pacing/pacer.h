// The window's pace in one place: the refresh's Timer2 (10 ms) and the title
// flicker's Timer3 (5 ms), whose ticks run in batches at the display's frames
// and tick with one another (CaughtUpTimer). The window meets it at two
// doors: every handler of the player runs through RunHandler, and every tick
// of the two timers through the Tick the window gives for it.
//
// A modal box that closes over the window is noticed here, not told: the
// ticks due before its answer run before the handler or tick that opened it
// goes on, and a tick that opened it loses the ticks due while it stood.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>

#include "pacing/caught_up_timer.h"

class QWidget;

namespace pelun3 {

class Pacer final : public QObject {
 public:
  // What one timer's ticks do. Each tick runs `run` (the timer's handler),
  // with `hold` just before it; once a batch of ticks has run, `show`. What
  // a control shows between `hold` and `show` waits for the batch's end, so
  // only what the last tick left reaches the frame.
  struct Tick {
    std::function<void()> run;
    std::function<void()> hold;
    std::function<void()> show;
  };

  // The pace of `window`, a top-level widget; the timers are its children,
  // named as the window's design names them, and stand switched off.
  Pacer(QWidget& window, Tick refresh, Tick title);

  // Runs a handler of the player (a click, the close). The ticks due before
  // it run first, as real timers' would have, and those that fall due while
  // it holds the thread merge into one.
  void RunHandler(const std::function<void()>& handler);

  // The two timers the rules switch. Switching on a running timer leaves
  // its ticks where they are.
  CaughtUpTimer& Refresh() const { return *refresh_; }
  CaughtUpTimer& Title() const { return *title_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One frame of the window's screen, at the refresh rate Qt reports for it.
  std::chrono::nanoseconds FramePeriod() const;

  QWidget& window_;
  // When the window last painted: the refresh wakes a frame after it.
  std::chrono::steady_clock::time_point last_frame_{};
  CaughtUpTimer* refresh_;
  CaughtUpTimer* title_;
};

}  // namespace pelun3
