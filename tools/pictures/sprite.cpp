// Outlining looks only at the four side neighbours: diagonal corners stay
// open, which keeps the outline one pixel thin and the shapes rounded.
#include "pictures/sprite.h"

#include <utility>
#include <vector>

namespace pelun3::pictures {

// A pixel's colour alone decides whether it belongs to the figure: a blank canvas is all key
// colour, and Outline and Stamp treat anything else as opaque. Mirrored leaves its input untouched
// and returns a new canvas.
Canvas BlankSprite(int width, int height) { return Canvas(width, height, kSpriteKey); }

void Outline(Canvas& sprite, Colour ink) {
  const int w = sprite.Width();
  const int h = sprite.Height();
  auto opaque = [&](int x, int y) {
    // The bounds tests come before At, so a neighbour beyond the canvas counts as open and is
    // never read.
    return x >= 0 && y >= 0 && x < w && y < h && !(sprite.At(x, y) == kSpriteKey);
  };
  // Edge pixels are gathered first and inked after the scan, because ink plotted at once would
  // count as opaque and spread the outline further.
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (opaque(x, y)) continue;
      if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))
        edge.emplace_back(x, y);
    }
  }
  for (const auto& [x, y] : edge) sprite.Plot(x, y, ink);
}

void Stamp(Canvas& target, const Canvas& sprite, int x, int y) {
  for (int row = 0; row < sprite.Height(); ++row) {
    for (int column = 0; column < sprite.Width(); ++column) {
      const Colour c = sprite.At(column, row);
      if (!(c == kSpriteKey)) target.Plot(x + column, y + row, c);
    }
  }
}

Canvas Mirrored(const Canvas& sprite) {
  Canvas result = BlankSprite(sprite.Width(), sprite.Height());
  for (int row = 0; row < sprite.Height(); ++row) {
    for (int column = 0; column < sprite.Width(); ++column) {
      result.Plot(sprite.Width() - 1 - column, row, sprite.At(column, row));
    }
  }
  return result;
}

}  // namespace pelun3::pictures
