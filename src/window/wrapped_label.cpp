/*
 * Breaks text into lines at a pitch of its own, with one layout pass shared by measuring and
 * painting so that the two cannot disagree.
 */
#include "window/wrapped_label.h"

#include <QPainter>
#include <QTextLayout>

namespace pelun3 {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

int WrappedLabel::LinePitch() const {
  const int pixels = font().pixelSize();
  // pixelSize() is -1 for a font set in points; the font's full height then serves.
  return pixels > 0 ? pixels : fontMetrics().height();
}

// Calls `place` once per paragraph, with its lines already positioned inside the layout. At a
// pitch of 16, paragraphs of two lines and one get tops 0 and 32, and 48 is returned.
template <class PlaceLine>
int WrappedLabel::LayOut(int width, PlaceLine place) const {
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  int top = 0;
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    int line_top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, line_top));
      line_top += LinePitch();
    }
    layout.endLayout();
    place(layout, top);
    top += line_top;
  }
  return top;
}

int WrappedLabel::heightForWidth(int width) const {
  return LayOut(width, [](const QTextLayout&, int) {});
}

void WrappedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QRect area = contentsRect();
  LayOut(area.width(), [&](const QTextLayout& layout, int top) {
    // A paragraph starting below the area is skipped; one starting inside is drawn whole.
    if (top < area.height()) layout.draw(&painter, QPointF(area.left(), area.top() + top));
  });
}

}  // namespace pelun3
