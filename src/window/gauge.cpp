#include "window/gauge.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace pelun3 {

Gauge::Gauge(QWidget* parent, Reports reports) : QWidget(parent), reports_(reports) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The score gauge gets a new progress at every refresh, a hundred times a
// second, and mostly stays on the same pixel: only a bar that moves is
// repainted.
void Gauge::SetRange(int32_t max, int32_t progress) {
  const int shown = FilledWidth();
  const bool changed = max != max_ || progress != progress_;
  max_ = max;
  progress_ = progress;
  if (FilledWidth() != shown) update();
  if (!changed) return;
  if (reports_ == Reports::kCalmly) {
    const auto now = std::chrono::steady_clock::now();
    if (now - reported_at_ < std::chrono::seconds(1)) return;
    reported_at_ = now;
  }
  QAccessibleValueChangeEvent event(this, progress_);
  QAccessible::updateAccessibility(&event);
}

QString Gauge::ValueText() const {
  return QStringLiteral("%1 %2/%3").arg(accessibleName()).arg(progress_).arg(max_);
}

void Gauge::SetColours(QColor bar, QColor background) {
  if (bar == bar_ && background == background_) return;
  bar_ = bar;
  background_ = background;
  update();
}

void Gauge::SetScale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

int Gauge::FilledWidth() const {
  if (max_ <= 0) return 0;
  // 64-bit, since the score gauge's progress can be any 32-bit number.
  const int64_t clipped = std::clamp<int64_t>(progress_, 0, max_);
  return static_cast<int>(clipped * (width() / scale_) / max_);
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.fillRect(QRect(0, 0, FilledWidth() * scale_, height()), bar_);
}

}  // namespace pelun3
