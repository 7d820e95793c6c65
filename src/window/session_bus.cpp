#include "window/session_bus.h"

#include <QDBusConnection>
#include <system_error>

namespace pelun3 {

// Without a thread Qt connects when it needs the bus, as it always did.
SessionBusConnection::SessionBusConnection() {
  try {
    thread_ = std::thread([] { QDBusConnection::sessionBus(); });
  } catch (const std::system_error&) {
  }
}

SessionBusConnection::~SessionBusConnection() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace pelun3
