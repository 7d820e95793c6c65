#include "window/calm_name.h"

#include <QWidget>

namespace pelun3 {

CalmName::CalmName(QWidget& widget, Clock clock) : widget_(widget), clock_(std::move(clock)) {}

void CalmName::Offer(const QString& caption) {
  if (caption == told_) return;
  const auto now = clock_();
  const bool only_last_changed =
      told_at_ && caption.size() == told_.size() && caption.chopped(1) == told_.chopped(1);
  if (only_last_changed && now - *told_at_ < kQuiet) return;
  told_ = caption;
  told_at_ = now;
  widget_.setAccessibleName(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

}  // namespace pelun3
