/*
 * Measures and draws label text as plain pixels. An image from DrawnWithRoom can go to VisibleInk
 * with the same paper colour, which gives the box the whole text needs.
 */
#include "label_ink.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <cstdlib>

namespace pelun3::testing {

QRect VisibleInk(const QImage& image, QRgb paper, QRgb pen) {
  const auto distance = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
  };
  // Black on white is 765 apart, so the limit is 191: grey 191 (distance 192) counts as ink, grey
  // 192 (189) does not.
  const int visible = distance(paper, pen) / 4;
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (distance(image.pixel(x, y), paper) > visible) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

QImage DrawnWithRoom(const QLabel& label, QRgb paper) {
  constexpr int kRoom = 10;
  const QFontMetrics metrics(label.font());
  QImage drawn(metrics.horizontalAdvance(label.text()) + 2 * kRoom, 3 * metrics.height(),
               QImage::Format_RGB32);
  drawn.fill(paper);
  QPainter painter(&drawn);
  painter.setFont(label.font());
  painter.setPen(label.palette().color(QPalette::WindowText));
  // The point given is the baseline, so one line height stays free above the text.
  painter.drawText(QPoint(kRoom, metrics.height() + metrics.ascent()), label.text());
  return drawn;
}

}  // namespace pelun3::testing
