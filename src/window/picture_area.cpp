#include "window/picture_area.h"

#include <QPainter>

namespace pelun3 {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {}

void PictureArea::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  UpdateOpacity();
  update();
}

void PictureArea::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  UpdateOpacity();
  update();
}

QImage& PictureArea::Canvas() {
  if (picture_.isNull()) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::black);
    UpdateOpacity();
  }
  return picture_;
}

// When the picture covers every pixel of the area, painting the window's
// background under it first is wasted work; the title flicker repaints the
// area every 5 ms.
void PictureArea::UpdateOpacity() {
  const bool covers = !picture_.isNull() && !picture_.hasAlphaChannel() &&
                      (stretch_ || (picture_.width() >= width() && picture_.height() >= height()));
  setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void PictureArea::resizeEvent(QResizeEvent*) { UpdateOpacity(); }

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
