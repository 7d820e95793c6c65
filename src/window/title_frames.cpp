/*
 * Scales one black-padded region of the title picture into four slightly different rectangles and
 * keeps the results, so showing a flicker frame is an array lookup.
 */
#include "window/title_frames.h"

#include <QPainter>
#include <array>

#include "window/picture_colours.h"

namespace pelun3 {

namespace {

size_t PlacementIndex(int32_t placement) {
  return placement >= 0 && placement < 4 ? static_cast<size_t>(placement) : 0;
}

}  // namespace

QRect TitlePlacement(int32_t placement) {
  struct Edges {
    int left, top, right, bottom;
  };
  static constexpr std::array<Edges, 4> kPlacements{{
      {0, 0, 273, 200},
      {-5, 0, 278, 200},
      {0, -5, 273, 210},
      {-7, -7, 278, 205},
  }};
  const Edges& e = kPlacements[PlacementIndex(placement)];
  // Right and bottom are exclusive: placement 1 is 278 + 5 = 283 wide, where QRect's two-corner
  // constructor would count one more.
  return QRect(QPoint(e.left, e.top), QSize(e.right - e.left, e.bottom - e.top));
}

QImage TitleRegion(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage region(kTitleRegionSize, QImage::Format_RGB32);
  region.fill(Qt::black);
  QPainter painter(&region);
  painter.drawImage(QPoint(0, 0), picture);
  return region;
}

TitleFrames::TitleFrames(const QImage& region, QSize area) {
  if (region.isNull()) return;
  for (int32_t placement = 0; placement < 4; ++placement) {
    QImage frame(area, QImage::Format_RGB32);
    frame.fill(Qt::black);
    // The temporary painter ends with this statement, so nothing is still painting on the frame
    // when it is converted.
    QPainter(&frame).drawImage(TitlePlacement(placement), region);
    frames_[PlacementIndex(placement)] = PalettedOrAsIs(frame);
  }
}

const QImage& TitleFrames::Frame(int32_t placement) const {
  return frames_[PlacementIndex(placement)];
}

}  // namespace pelun3
