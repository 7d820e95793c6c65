/*
 * Turns a kind of button into a 24 x 24 icon with a transparent background. The picture named for
 * the kind is looked for first, and a null result is replaced by a drawing made here with
 * QPainter. Both then take the same path, where the bottom-left pixel names the colour to mask
 * out, so a drawing must leave that corner unpainted.
 */
#include "window/button_icons.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "window/picture_file.h"

namespace pelun3 {

namespace {

// The colour the drawn icons leave transparent; the bottom-left pixel of each
// drawing keeps it, as the icon files do.
constexpr QRgb kKeyColour = qRgb(255, 0, 255);

const char* IconFile(IconKind kind) {
  switch (kind) {
    case IconKind::kSword:
      return "icon_sword.bmp";
    case IconKind::kMoon:
      return "icon_moon.bmp";
    case IconKind::kBook:
      return "icon_book.bmp";
  }
  return "";
}

void DrawSword(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 110), 1));
  p.setBrush(QColor(220, 224, 235));
  p.drawPolygon(QPolygonF({{19.5, 2.5}, {21.5, 2.5}, {21.5, 4.5}, {9.5, 16.5}, {7.5, 14.5}}));
  p.setPen(QPen(QColor(150, 110, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 12.5), QPointF(11.5, 18.5));
  p.setPen(QPen(QColor(110, 60, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7.5, 16.5), QPointF(3.5, 20.5));
}

// The crescent is what remains of a 19-wide disc once a 17-wide one, shifted right and up, is cut
// from it.
void DrawMoon(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QRectF(3, 2, 19, 19));
  QPainterPath bite;
  bite.addEllipse(QRectF(9, 0, 17, 17));
  p.setPen(QPen(QColor(170, 130, 0), 1));
  p.setBrush(QColor(255, 220, 40));
  p.drawPath(disc.subtracted(bite));
}

// Painting order matters: the pages cover most of the cover's rectangle, leaving its rim, and the
// text lines go on last.
void DrawBook(QPainter& p) {
  p.setPen(QPen(QColor(60, 40, 120), 1));
  p.setBrush(QColor(90, 70, 170));
  p.drawRect(QRectF(1.5, 6.5, 21, 13));
  p.setBrush(QColor(250, 250, 240));
  p.drawPolygon(QPolygonF({{2.5, 5.5}, {11.5, 7.5}, {11.5, 18.5}, {2.5, 16.5}}));
  p.drawPolygon(QPolygonF({{21.5, 5.5}, {12.5, 7.5}, {12.5, 18.5}, {21.5, 16.5}}));
  p.setPen(QPen(QColor(150, 150, 150), 1));
  for (double y : {10.5, 13.0}) {
    p.drawLine(QPointF(4.5, y - 1), QPointF(9.5, y));
    p.drawLine(QPointF(14.5, y), QPointF(19.5, y - 1));
  }
}

QImage DrawnIcon(IconKind kind) {
  QImage picture(kIconSize, kIconSize, QImage::Format_RGB32);
  picture.fill(kKeyColour);
  QPainter painter(&picture);
  // Smoothed edges would blend with the key colour into shades the exact-match mask misses,
  // leaving a coloured fringe.
  painter.setRenderHint(QPainter::Antialiasing, false);
  switch (kind) {
    case IconKind::kSword:
      DrawSword(painter);
      break;
    case IconKind::kMoon:
      DrawMoon(painter);
      break;
    case IconKind::kBook:
      DrawBook(painter);
      break;
  }
  return picture;
}

}  // namespace

QIcon IconFromPicture(const QImage& picture) {
  const QImage scaled = picture.size() == QSize(kIconSize, kIconSize)
                            ? picture
                            : picture.scaled(kIconSize, kIconSize);
  QPixmap pixmap = QPixmap::fromImage(scaled.convertToFormat(QImage::Format_RGB32));
  // Read after scaling, at (0, 23). Every pixel of exactly this colour turns transparent, even
  // inside the figure.
  const QColor key = scaled.pixelColor(0, kIconSize - 1);
  pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
  return QIcon(pixmap);
}

// The fallback is decided for each icon separately, so file pictures and drawings can stand side
// by side.
QIcon ButtonIcon(const GamePaths& paths, IconKind kind) {
  const QImage picture = PictureFileOrNone(paths.Picture(IconFile(kind)));
  return IconFromPicture(picture.isNull() ? DrawnIcon(kind) : picture);
}

}  // namespace pelun3
