// The one place where an error that leaves a handler of the window (a click,
// a timer tick, FormCreate, FormClose) is caught and reported, the way an
// event loop reports it: the handler ends there. A GameError is the game's
// own error and its box shows the error's text; anything else is a fault of
// the program, handed on with the name of the handler that was running.
// Free of Qt; the window gives it the boxes to show.
#pragma once

#include <functional>
#include <string>

#include "replay/run_recorder.h"

namespace pelun3 {

class HandlerRunner {
 public:
  enum class Raiser { kInput, kTimer };

  // `show_error` shows a GameError's Shift_JIS text in a modal error box and
  // returns when it is closed. `on_fault` is told of any other exception:
  // the handler's name and the exception's own text.
  using ErrorShower = std::function<void(const std::string& text)>;
  using FaultReporter = std::function<void(const std::string& handler, const std::string& what)>;
  HandlerRunner(ErrorShower show_error, FaultReporter on_fault)
      : show_error_(std::move(show_error)), on_fault_(std::move(on_fault)) {}

  // Runs the handler named `name`; false when it failed and its error was
  // reported.
  //
  // The timers go on ticking behind a modal box, and a refresh that failed
  // once fails again on the next tick: while a box is open, an error raised
  // by a tick is not reported again, so no box opens over another. The tick
  // has still ended at its error.
  bool RunHandler(const char* name, const std::function<void()>& handler,
                  Raiser raiser = Raiser::kInput);

  // The recorder of the run in progress hears of every handler here, from
  // its start to the end of its error box.
  void RecordInto(replay::RunRecorder& recorder) { recorder_ = &recorder; }

 private:
  // Reports through `report` unless a tick would open a box over another.
  bool Report(Raiser raiser, const std::function<void()>& report);

  bool Run(const char* name, const std::function<void()>& handler, Raiser raiser);

  ErrorShower show_error_;
  replay::RunRecorder* recorder_ = nullptr;
  FaultReporter on_fault_;
  int open_boxes_ = 0;
};

}  // namespace pelun3
