#include "window/handler_runner.h"

#include <exception>

namespace pelun3 {

bool HandlerRunner::RunHandler(const std::function<void()>& handler, Raiser raiser) {
  std::string text;
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    // GameError carries the box's Shift_JIS text; any other error is
    // reported with its own text rather than ending the program.
    text = error.what();
  }
  if (raiser == Raiser::kTimer && open_boxes_ > 0) return false;
  ++open_boxes_;
  show_error_(text);
  --open_boxes_;
  return false;
}

}  // namespace pelun3
