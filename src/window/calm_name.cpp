#include "window/calm_name.h"

#include <QWidget>

namespace pelun3 {

CalmName::CalmName(QWidget& widget, Clock clock) : widget_(widget), clock_(std::move(clock)) {}

void CalmName::Offer(const QString& caption) {
  offered_ = caption;
  if (caption == told_) return;
  const auto now = clock_();
  if (!told_at_ || now - *told_at_ >= kQuiet) Tell(now);
}

void CalmName::Settle() {
  if (offered_ != told_) Tell(clock_());
}

// An empty name would let the label tell every caption again.
void CalmName::Tell(std::chrono::steady_clock::time_point now) {
  told_ = offered_;
  told_at_ = now;
  widget_.setAccessibleName(told_.isEmpty() ? QStringLiteral(" ") : told_);
}

}  // namespace pelun3
