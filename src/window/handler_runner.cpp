/*
 * Brackets each handler with the recorder's two calls and turns whatever it throws into a false
 * return with at most one report.
 */
#include "window/handler_runner.h"

#include <exception>

#include "state/game_error.h"

namespace pelun3 {

bool HandlerRunner::RunHandler(const char* name, const std::function<void()>& handler,
                               Raiser raiser) {
  if (recorder_ != nullptr) recorder_->HandlerStarts(name);
  const bool ran = Run(name, handler, raiser);
  if (recorder_ != nullptr) recorder_->HandlerEnded();
  return ran;
}

bool HandlerRunner::Run(const char* name, const std::function<void()>& handler, Raiser raiser) {
  try {
    handler();
    return true;
  } catch (const GameError& error) {
    const std::string text = error.Text();
    return Report(raiser, [&] { show_error_(text); });
  } catch (const std::exception& fault) {
    const std::string what = fault.what();
    return Report(raiser, [&] { on_fault_(name, what); });
  } catch (...) {
    return Report(raiser, [&] { on_fault_(name, "an exception of no standard type"); });
  }
}

bool HandlerRunner::Report(Raiser raiser, const std::function<void()>& report) {
  // With one box open a failing tick stops here, while a failing click still reports and takes the
  // count to 2.
  if (raiser == Raiser::kTimer && open_boxes_ > 0) return false;
  // Counted before the report, since ticks can fail and come back here until the box closes.
  ++open_boxes_;
  report();
  --open_boxes_;
  return false;
}

}  // namespace pelun3
