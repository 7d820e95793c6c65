#include "window/accessibility_bus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QString>

namespace pelun3 {

void AnswerAccessibilityBus() {
  if (!QAccessible::isActive()) return;
  // Qt's AT-SPI bridge connects to the accessibility bus under this name and
  // serves the accessible objects and their cache at these paths.
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  for (const char* path : {"/org/a11y/atspi/accessible", "/org/a11y/atspi/cache"}) {
    if (QObject* served = bus.objectRegisteredAt(QLatin1String(path))) {
      QCoreApplication::sendPostedEvents(served, QEvent::MetaCall);
    }
  }
}

}  // namespace pelun3
