#include "window/picture_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/picture_colours.h"

namespace pelun3 {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {}

void PictureArea::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  black_ = false;
  UpdateOpacity();
  update();
}

void PictureArea::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  UpdateOpacity();
  update();
}

void PictureArea::SetScale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

// When the picture or the black fill covers every pixel of the area,
// painting the window's background under it first is wasted work; the title
// flicker repaints the area at every frame of the display.
void PictureArea::UpdateOpacity() {
  const bool fill = picture_.isNull() && black_;
  const bool covers = !picture_.isNull() && !picture_.hasAlphaChannel() &&
                      (stretch_ || (picture_.width() >= AreaSize().width() &&
                                    picture_.height() >= AreaSize().height()));
  setAttribute(Qt::WA_OpaquePaintEvent, fill || covers);
}

void PictureArea::resizeEvent(QResizeEvent*) { UpdateOpacity(); }

// The flicker blacks the area out every 10 ms. A canvas of the area's own
// size becomes a fill, painted black without a picture behind it, so that no
// black image is kept for the purpose and a canvas still sharing a title
// frame is never copied only to be painted over.
void PictureArea::FillBlack() {
  if (black_) return;
  black_ = true;
  if (picture_.isNull() || picture_.size() == size()) {
    picture_ = QImage();
  } else {
    // A picture kept at one byte a pixel is no canvas to paint on.
    if (picture_.format() == QImage::Format_Indexed8)
      picture_ = picture_.convertToFormat(QImage::Format_RGB32);
    QPainter(&picture_).fillRect(rect(), Qt::black);
  }
  UpdateOpacity();
  FlickerChanged();
}

// A finished frame covers every pixel of the canvas, so taking it (shared,
// copy-on-write) is the same as drawing it.
void PictureArea::DrawFrame(const QImage& frame) {
  picture_ = frame;
  black_ = false;
  UpdateOpacity();
  FlickerChanged();
}

void PictureArea::FlickerChanged() {
  if (!holding_) update();
}

void PictureArea::ShowHeldChanges() {
  holding_ = false;
  if (painted_ != CurrentLook()) update();
}

void PictureArea::paintEvent(QPaintEvent* event) {
  // A paint of part of the area leaves the rest as it was: the screen shows
  // one look only while every paint since the last whole one showed it too.
  const Look look = CurrentLook();
  if (QRegion(rect()).subtracted(event->region()).isEmpty()) {
    painted_ = look;
  } else if (painted_ != look) {
    painted_.reset();
  }
  if (picture_.isNull()) {
    if (black_) QPainter(this).fillRect(rect(), Qt::black);
    return;
  }
  QPainter painter(this);
  // Without smooth transformation a scaled painter samples the nearest
  // picture pixel: each one becomes a sharp block.
  if (scale_ != 1) painter.scale(scale_, scale_);
  if (!stretch_ || picture_.size() == AreaSize()) {
    DrawPicture(painter, QPoint(0, 0), picture_);
  } else if (picture_.format() == QImage::Format_Indexed8) {
    painter.drawImage(QRect(QPoint(), AreaSize()), picture_.convertToFormat(QImage::Format_RGB32));
  } else {
    painter.drawImage(QRect(QPoint(), AreaSize()), picture_);
  }
}

}  // namespace pelun3
