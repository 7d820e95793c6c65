// A small pixel canvas with the shape primitives the pictures are drawn with.
// Pictures are drawn at a low logical resolution and scaled up whole, which
// gives them their chunky look. Skies are laid in flat steps; a fill can be
// dithered where the dither draws something, a glow or a texture.
#pragma once

#include <initializer_list>
#include <vector>

#include "pictures/colour.h"

namespace pelun3::pictures {

// A colour laid on with an ordered 4 × 4 dither: level 16 covers every pixel,
// level 8 every other one, level 0 none.
struct Paint {
  Paint(Colour c) : colour(c) {}  // NOLINT: a plain colour is a solid paint
  Paint(Colour c, int dither_level) : colour(c), level(dither_level) {}
  Colour colour;
  int level = 16;
};

struct Point {
  double x = 0;
  double y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height, Colour background = palette::kInk);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const;

  // Every primitive clips at the edges, so shapes may hang outside.
  void Plot(int x, int y, Paint paint);
  void Rect(int x, int y, int w, int h, Paint paint);
  void Ellipse(double cx, double cy, double rx, double ry, Paint paint);
  void Disc(double cx, double cy, double r, Paint paint) { Ellipse(cx, cy, r, r, paint); }
  // The band between two circles round the same centre.
  void Ring(double cx, double cy, double outer, double inner, Paint paint);
  void Polygon(const std::vector<Point>& corners, Paint paint);
  void Polygon(std::initializer_list<Point> corners, Paint paint) {
    Polygon(std::vector<Point>(corners), paint);
  }
  void Line(int x0, int y0, int x1, int y1, Paint paint);
  // Fills rows y0 to y1 (inclusive) with the stops from top to bottom in
  // even, softened steps: a sky in a handful of colours.
  void VerticalGradient(int y0, int y1, const std::vector<Colour>& stops);
  // Copies another canvas in with its top-left corner at x, y.
  void Blit(const Canvas& source, int x, int y);

  // Every pixel repeated factor times in both directions, cut to the given
  // size (the logical size times factor may be a little larger).
  Canvas Scaled(int factor, int width, int height) const;

 private:
  bool Covers(int x, int y, int level) const;

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace pelun3::pictures
