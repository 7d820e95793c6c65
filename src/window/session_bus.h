// The window's accessibility reaches screen readers over the desktop's
// session bus, and Qt connects to the bus when the window sets its first
// caption: start-up waits there for the bus to answer (where none runs, for
// libdbus's attempt to start one). A thread makes that connection while the
// sound and the window's faces start, and Qt's own request then finds it
// made. Made after the application and gone before it.
#pragma once

#include <thread>

namespace pelun3 {

class SessionBusConnection {
 public:
  SessionBusConnection();
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

 private:
  std::thread thread_;
};

}  // namespace pelun3
