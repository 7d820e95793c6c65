// A fault of the program itself: an exception that is not one of the game's
// errors left a handler. It is written to the standard error stream with the
// handler that was running. A player's game then shows one plain box and
// plays on, as it does after any failed handler; the test programs and a
// sanitizer build stop there instead, so no test can pass over a fault.
#pragma once

#include <string>

class QWidget;

namespace pelun3 {

void ReportInternalFault(QWidget* parent, const std::string& handler, const std::string& what);

// Whether a fault stops the process where it happens. The test programs set
// it at their start; a sanitizer build starts with it set.
void SetInternalFaultsFatal(bool fatal);

}  // namespace pelun3
