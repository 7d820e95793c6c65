// Pictures kept at one byte a pixel: they hold the pixels they were made
// from, and painted (by the picture area too, at a zoom and blacked out) they
// give exactly the pixels of the picture they stand for.
#include "window/picture_colours.h"

#include <QPainter>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "window/picture_area.h"

namespace pelun3::testing {
namespace {

// A picture of `colours` colours in bands and dots, so that neighbours and
// rows differ.
QImage Banded(QSize size, int colours) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const int band = (x / 3 + y * 7 + (x * y) % 5) % colours;
      picture.setPixel(x, y, qRgb(band * 37 % 256, band * 11 % 256, band % 256));
    }
  }
  return picture;
}

const uint32_t* Pixels(const QImage& picture) {
  return reinterpret_cast<const uint32_t*>(picture.constBits());
}

TEST(PicturesAtOneByteAPixel, HoldTheirPixelsAndEachColourOnce) {
  const QImage picture = Banded(QSize(273, 200), 23);
  const QImage paletted = PalettedPicture(Pixels(picture), 273, 200, 273);
  ASSERT_EQ(paletted.format(), QImage::Format_Indexed8);
  EXPECT_EQ(paletted.colorCount(), 23);
  EXPECT_EQ(paletted.convertToFormat(QImage::Format_RGB32), picture);
  EXPECT_EQ(PalettedOrAsIs(picture).format(), QImage::Format_Indexed8);

  const QImage full = Banded(QSize(40, 40), 256);
  EXPECT_EQ(PalettedOrAsIs(full).convertToFormat(QImage::Format_RGB32), full)
      << "256 colours still fit";
  QImage more = full;
  more.setPixel(39, 39, qRgb(1, 2, 3));
  EXPECT_TRUE(PalettedPicture(Pixels(more), 40, 40, 40).isNull()) << "257 colours do not";
  EXPECT_EQ(PalettedOrAsIs(more).format(), QImage::Format_RGB32);
  EXPECT_EQ(PalettedOrAsIs(more), more);
}

// Drawn a few rows at a time, onto both formats a window's buffer takes, at
// zoom 1 and 2, at an offset, with a last strip shorter than the others.
TEST(PicturesAtOneByteAPixel, DrawTheSamePixelsAsTheirWholePicture) {
  for (const QSize size : {QSize(273, 200), QSize(7, 37), QSize(5, 1)}) {
    const QImage picture = Banded(size, 19);
    const QImage paletted = PalettedOrAsIs(picture);
    ASSERT_EQ(paletted.format(), QImage::Format_Indexed8);
    for (const QImage::Format target :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
      for (const int scale : {1, 2}) {
        const auto draw = [&](const QImage& image, bool strips) {
          QImage canvas(320 * scale, 240 * scale, target);
          canvas.fill(Qt::darkCyan);
          QPainter painter(&canvas);
          painter.scale(scale, scale);
          if (strips) {
            DrawPicture(painter, QPoint(3, 5), image);
          } else {
            painter.drawImage(QPoint(3, 5), image);
          }
          return canvas;
        };
        EXPECT_EQ(draw(paletted, true), draw(picture, false))
            << size.width() << " x " << size.height() << ", format " << target << ", zoom "
            << scale;
      }
    }
  }
}

// A picture larger than the area is a canvas: blacking the area out paints
// its rectangle black and leaves the rest of the picture.
TEST(PicturesAtOneByteAPixel, ALargerPictureIsBlackedOutWhereTheAreaLies) {
  QWidget window;
  PictureArea area(&window);
  area.setGeometry(0, 0, 30, 20);
  const QImage picture = Banded(QSize(40, 30), 9);
  area.SetPicture(PalettedOrAsIs(picture));
  area.FillBlack();
  const QImage canvas = area.Picture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(canvas.size(), picture.size());
  EXPECT_EQ(canvas.pixel(29, 19), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(30, 20), picture.pixel(30, 20));
  EXPECT_EQ(canvas.pixel(39, 5), picture.pixel(39, 5));
}

}  // namespace
}  // namespace pelun3::testing
