/*
 * Packs 32-bit pictures into one byte a pixel and paints them back. PalettedPicture builds the
 * colour table while it writes the indexes, and gives up with a null image when the table is full.
 * PalettedOrAsIs then falls back to the picture it was given. DrawPicture reverses the packing
 * strip by strip.
 */
#include "window/picture_colours.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace pelun3 {

namespace {

constexpr int kMostColours = 256;
// Rows drawn at once: a 273-pixel strip of them takes 17 KB.
constexpr int kStripRows = 16;

}  // namespace

QImage PalettedPicture(const uint32_t* pixels, int width, int height, int stride) {
  QImage picture(width, height, QImage::Format_Indexed8);
  if (picture.isNull()) return {};
  QList<QRgb> colours;
  // Neighbouring pixels mostly share their colour.
  uint32_t last_colour = 0;
  uchar last_index = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* from = pixels + static_cast<qsizetype>(y) * stride;
    uchar* to = picture.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const uint32_t colour = from[x];
      // The empty check matters for the first pixel: a colour of 0 would equal the initial
      // last_colour and never enter the table.
      if (colours.isEmpty() || colour != last_colour) {
        qsizetype index = colours.indexOf(colour);
        if (index < 0) {
          // With 256 entries the highest index is 255, the most a uchar holds; a 257th colour ends
          // the attempt.
          if (colours.size() == kMostColours) return {};
          index = colours.size();
          colours.push_back(colour);
        }
        last_colour = colour;
        last_index = static_cast<uchar>(index);
      }
      to[x] = last_index;
    }
  }
  picture.setColorTable(colours);
  return picture;
}

QImage PalettedOrAsIs(const QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return picture;
  QImage paletted =
      PalettedPicture(reinterpret_cast<const uint32_t*>(picture.constBits()), picture.width(),
                      picture.height(), static_cast<int>(picture.bytesPerLine() / 4));
  return paletted.isNull() ? picture : paletted;
}

void DrawPicture(QPainter& painter, QPoint at, const QImage& picture) {
  if (picture.format() != QImage::Format_Indexed8) {
    painter.drawImage(at, picture);
    return;
  }
  std::array<QRgb, kMostColours> colours;
  // An index past the end of a short table paints black instead of reading an unset entry.
  colours.fill(qRgb(0, 0, 0));
  const QList<QRgb> table = picture.colorTable();
  std::copy_n(table.cbegin(), std::min<qsizetype>(table.size(), kMostColours), colours.begin());
  const int width = picture.width();
  QImage strip(width, std::min(kStripRows, picture.height()), QImage::Format_RGB32);
  for (int top = 0; top < picture.height(); top += kStripRows) {
    // The last strip may be shorter: a height of 200 gives twelve strips of 16 rows and one of 8.
    // The source rectangle keeps the strip's leftover rows from being drawn.
    const int rows = std::min(kStripRows, picture.height() - top);
    for (int row = 0; row < rows; ++row) {
      const uchar* from = picture.constScanLine(top + row);
      auto* to = reinterpret_cast<QRgb*>(strip.scanLine(row));
      for (int x = 0; x < width; ++x) to[x] = colours[from[x]];
    }
    painter.drawImage(at + QPoint(0, top), strip, QRect(0, 0, width, rows));
  }
}

}  // namespace pelun3
