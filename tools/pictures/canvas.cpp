// The shape primitives: every shape is decided per pixel centre, so edges stay
// crisp at the low resolution and the same shape always covers the same pixels.
#include "pictures/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelun3::pictures {

namespace {

// The classic 4 × 4 ordered dither thresholds, 0 to 15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

// Pixels lie row by row in one vector, so (x, y) is at y * width_ + x; on a canvas 4 wide, (1, 2)
// is index 9. The product is taken in int before the cast, so width * height must fit an int.
Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), background) {}

// No bounds check, unlike Plot: an x equal to width_ would read the first pixel of the next row.
Colour Canvas::At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

// The mask repeats the thresholds every four pixels, counted from the canvas corner and not from
// the shape, so neighbouring fills of one level join without a seam.
bool Canvas::Covers(int x, int y, int level) const { return kBayer[y & 3][x & 3] < level; }

void Canvas::Plot(int x, int y, Paint paint) {
  // The bounds are tested before the dither. A pixel the dither leaves out keeps its old colour;
  // nothing is blended.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !Covers(x, y, paint.level)) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = paint.colour;
}

void Canvas::Rect(int x, int y, int w, int h, Paint paint) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) Plot(column, row, paint);
  }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Paint paint) {
  // The radii are divisors below, so an empty ellipse has to leave here.
  if (rx <= 0 || ry <= 0) return;
  // The box is rounded outwards so that no centre is missed; the distance test drops the surplus.
  const int top = static_cast<int>(std::floor(cy - ry));
  const int bottom = static_cast<int>(std::ceil(cy + ry));
  const int left = static_cast<int>(std::floor(cx - rx));
  const int right = static_cast<int>(std::ceil(cx + rx));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      // With cx 40.5 and rx 4.5, the middle row takes columns 36 to 44: centre 36.5 is 4 away,
      // while 35.5 is 5 away and falls outside.
      if (dx * dx + dy * dy <= 1.0) Plot(x, y, paint);
    }
  }
}

void Canvas::Ring(double cx, double cy, double outer, double inner, Paint paint) {
  const int top = static_cast<int>(std::floor(cy - outer));
  const int bottom = static_cast<int>(std::ceil(cy + outer));
  const int left = static_cast<int>(std::floor(cx - outer));
  const int right = static_cast<int>(std::ceil(cx + outer));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Both radii are inclusive, and an inner radius of 0 gives a full disc.
      if (d <= outer && d >= inner) Plot(x, y, paint);
    }
  }
}

void Canvas::Polygon(const std::vector<Point>& corners, Paint paint) {
  if (corners.size() < 3) return;
  double top = corners[0].y;
  double bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Even-odd scan lines through the pixel centres.
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      // Each edge owns its upper end but not its lower one, so an outline passing through a corner
      // on the scan line is counted once and the crossings stay paired. Horizontal edges never
      // match, which keeps the division below from meeting zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Only centres between the two crossings count: 2.0 and 5.0 fill pixels 2 to 4. A span that
      // falls between two centres gives from > to and draws nothing.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) Plot(x, y, paint);
    }
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Paint paint) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  // Bresenham's method with dy kept negative, so one error term serves all directions. From (4, 8)
  // to (9, 9) it starts at 4 and draws columns 4 to 6 on row 8, then 7 to 9 on row 9.
  int error = dx + dy;
  for (;;) {
    Plot(x0, y0, paint);
    if (x0 == x1 && y0 == y1) return;
    // Taken once before either step, so both tests judge the same error and one pass may move
    // diagonally.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

void Canvas::VerticalGradient(int y0, int y1, const std::vector<Colour>& stops) {
  if (stops.empty()) return;
  // One flat band per stop, the last one reaching y1. Two rows above each
  // step a single row of the next colour runs ahead of it, which softens the
  // step without a dither that would shimmer when the picture is scaled.
  const int count = static_cast<int>(stops.size());
  const int rows = y1 - y0 + 1;
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing spreads the remainder: 32 rows in three stops start at 0, 10 and
    // 21, leaving no gap.
    const int from = y0 + rows * i / count;
    const int to = y0 + rows * (i + 1) / count;
    Rect(0, from, width_, to - from, stops[static_cast<size_t>(i)]);
    // This must follow the previous band, which it paints over. Bands of three rows or fewer get
    // no such line.
    if (i > 0 && to - from > 3 && from - y0 > 3) Rect(0, from - 2, width_, 1, stops[i]);
  }
}

// Every source pixel is copied, with no colour treated as transparent.
void Canvas::Blit(const Canvas& source, int x, int y) {
  for (int row = 0; row < source.Height(); ++row) {
    for (int column = 0; column < source.Width(); ++column)
      Plot(x + column, y + row, source.At(column, row));
  }
}

Canvas Canvas::Scaled(int factor, int width, int height) const {
  Canvas result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The clamp repeats the last column or row when the requested size exceeds the enlarged
      // canvas.
      const int sx = std::min(x / factor, width_ - 1);
      const int sy = std::min(y / factor, height_ - 1);
      result.pixels_[static_cast<size_t>(y * width + x)] = At(sx, sy);
    }
  }
  return result;
}

}  // namespace pelun3::pictures
