// The game's pictures kept at one byte a pixel through a table of their own
// colours: a scene of 273 x 200 has a few dozen colours and takes 55 KB
// instead of 218 KB. The picture is painted with exactly the colours of its
// pixels, and Qt's own painting of such a picture (a colour looked up and
// blended pixel by pixel, about ten times slower than a copy) is not used.
#pragma once

#include <QImage>
#include <cstdint>

class QPainter;

namespace pelun3 {

// The `width` x `height` pixels (0xFFRRGGBB) from `pixels`, rows `stride`
// pixels apart, as an image of Format_Indexed8 whose table holds each colour
// once, in the order they first come; a null image when there are more than
// 256 colours.
QImage PalettedPicture(const uint32_t* pixels, int width, int height, int stride);

// `picture` (Format_RGB32) at one byte a pixel, or `picture` itself when it
// has more than 256 colours.
QImage PalettedOrAsIs(const QImage& picture);

// Draws `picture` at its own size with its top left corner at `at`, the same
// pixels as QPainter::drawImage: an image of Format_Indexed8 goes through a
// few rows at a time, each made a Format_RGB32 image first; any other is
// drawn as it is.
void DrawPicture(QPainter& painter, QPoint at, const QImage& picture);

}  // namespace pelun3
