// A fault of the program itself: an exception that is not one of the game's
// errors left a handler. It is written to the standard error stream with the
// handler that was running. A build for tests or sanitizers stops there, so
// no test can pass over a fault; a player's build shows one plain box and
// plays on, as it does after any failed handler.
#pragma once

#include <string>

class QWidget;

namespace pelun3 {

void ReportInternalFault(QWidget* parent, const std::string& handler, const std::string& what);

}  // namespace pelun3
