/*
 * An application-wide filter waits for the first paint aimed at the window or one of its child
 * widgets, takes itself out, and posts a private event back to this object, whose handler runs the
 * stored call.
 */
#include "app/after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace pelun3 {

namespace {

QEvent::Type FrameSentType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

AfterFirstFrame::AfterFirstFrame(QWidget& window, std::function<void()> call)
    : QObject(&window), window_(window), call_(std::move(call)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == &window_) {
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::postEvent(this, new QEvent(FrameSentType()), Qt::LowEventPriority);
  }
  return QObject::eventFilter(watched, event);
}

bool AfterFirstFrame::event(QEvent* event) {
  if (event->type() != FrameSentType()) return QObject::event(event);
  // The member is emptied before the call runs, so an event loop nested inside it cannot start it
  // again.
  if (call_) std::exchange(call_, nullptr)();
  return true;
}

}  // namespace pelun3
