#include "window/picture_area.h"

#include <QPainter>

namespace pelun3 {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {}

void PictureArea::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PictureArea::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  update();
}

QImage& PictureArea::Canvas() {
  if (picture_.isNull()) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::black);
  }
  return picture_;
}

void PictureArea::FillBlack() {
  Canvas().fill(Qt::black);
  update();
}

void PictureArea::DrawScaled(const QImage& source, const QRect& target) {
  QPainter painter(&Canvas());
  painter.drawImage(target, source);
  update();
}

void PictureArea::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(QPoint(0, 0), picture_);
  }
}

}  // namespace pelun3
