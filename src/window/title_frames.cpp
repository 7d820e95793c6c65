#include "window/title_frames.h"

#include <QPainter>
#include <array>

namespace pelun3 {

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
  const Edges& e =
      kPlacements[placement >= 0 && placement < 4 ? static_cast<size_t>(placement) : 0];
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

}  // namespace pelun3
