// The one place where an error that leaves a handler of the window (a click,
// a timer tick, FormCreate, FormClose) is caught and reported, the way an
// event loop reports it: the handler ends there and the error box shows the
// error's text. Free of Qt; the window gives it the box to show.
#pragma once

#include <functional>
#include <string>

namespace pelun3 {

class HandlerRunner {
 public:
  enum class Raiser { kInput, kTimer };

  // `show_error` shows the Shift_JIS text in a modal error box and returns
  // when it is closed.
  explicit HandlerRunner(std::function<void(const std::string&)> show_error)
      : show_error_(std::move(show_error)) {}

  // Runs the handler; false when it failed and its error was reported.
  //
  // The timers go on ticking behind a modal box, and a refresh that failed
  // once fails again on the next tick: while an error box is open, an error
  // raised by a tick is not shown again, so no box opens over another. The
  // tick has still ended at its error.
  bool RunHandler(const std::function<void()>& handler, Raiser raiser = Raiser::kInput);

 private:
  std::function<void(const std::string&)> show_error_;
  int open_boxes_ = 0;
};

}  // namespace pelun3
