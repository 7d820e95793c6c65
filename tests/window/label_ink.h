// What the label tests see of a text: the pixels that are a visible part of
// a glyph, and the text of a label drawn on its own with room all round, to
// hold the label's pixels against.
#pragma once

#include <QImage>
#include <QRect>

class QLabel;

namespace pelun3::testing {

// The smallest rectangle of `image` that holds every pixel further from
// `paper` than a quarter of the way to `pen`; fainter pixels are the
// smoothing at a glyph's edge.
QRect VisibleInk(const QImage& image, QRgb paper, QRgb pen);

// `label`'s text in its font and colour on `paper`, on one line with room
// above, below and to either side.
QImage DrawnWithRoom(const QLabel& label, QRgb paper);

}  // namespace pelun3::testing
