// The announcer for assistive technology: an object without pixels that a
// screen reader speaks each time it is shown. Orca 43 on Qt 6.4 speaks no
// change of a label's text and none of a status bar or alert; it speaks an
// object of the notification role when it becomes visible. So each outcome
// is told by naming the announcer and showing it again. Where Qt has its
// announcement event (6.8 on), that event carries the text instead and the
// announcer stays hidden.
#pragma once

#include <QString>
#include <QWidget>

namespace pelun3 {

class Announcer final : public QWidget {
 public:
  enum class Urgency { kPolite, kAssertive };

  explicit Announcer(QWidget* form);

  // Tells `text` once. An assertive text interrupts what is being said.
  void Announce(const QString& text, Urgency urgency);
  // The last text told; empty before the first.
  const QString& Last() const { return last_; }
  Urgency LastUrgency() const { return last_urgency_; }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  QString last_;
  Urgency last_urgency_ = Urgency::kPolite;
};

}  // namespace pelun3
