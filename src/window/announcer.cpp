#include "window/announcer.h"

#include <QAccessible>

namespace pelun3 {

// One pixel in the window's corner, which it never paints, passed over by the
// mouse and the focus: it never changes a pixel nor takes a press from a
// sighted player.
Announcer::Announcer(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Announcer::Announce(const QString& text, Urgency urgency) {
  last_ = text;
  last_urgency_ = urgency;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(this, text);
  event.setPoliteness(urgency == Urgency::kAssertive
                          ? QAccessible::AnnouncementPoliteness::Assertive
                          : QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  // The name is set while hidden: a screen reader presents a rename of no
  // object but the focused one, and speaks the notification as it shows.
  // Without the announcement event every text interrupts: Orca speaks a
  // notification over what it was saying.
  hide();
  setAccessibleName(text);
  show();
#endif
}

}  // namespace pelun3
