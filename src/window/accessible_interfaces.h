// How the window's own kinds of control present themselves to assistive
// technology: the gauges as progress bars with a value, the announcer as a
// notification. Installed once, after the application exists and before the
// first control is built (a control may make its interface as it is built).
#pragma once

namespace pelun3 {

void InstallAccessibleInterfaces();

}  // namespace pelun3
