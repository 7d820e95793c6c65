// Backdrops are built from a few palette colours laid in flat steps.
#include "pictures/scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelun3::pictures {

using namespace palette;

// Steps a linear congruential generator, which wraps modulo 2^32, and returns a value from 0 to n
// - 1. The low bits of such a generator repeat after short cycles, so the lowest eight are dropped
// before the remainder is taken. n must be positive: zero would divide by zero.
int Scatter::Next(int n) {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
}

// Needs at least one stop, since the last one is read to fill everything below the horizon row.
void GradientSky(Canvas& canvas, int horizon, std::initializer_list<Colour> stops) {
  canvas.VerticalGradient(0, horizon, stops);
  canvas.Rect(0, horizon + 1, canvas.Width(), canvas.Height() - horizon - 1, *(stops.end() - 1));
}

void DaySky(Canvas& canvas, int horizon) {
  GradientSky(canvas, horizon, {kSkyDeep, kSky, kSkyPale});
}

void NightSky(Canvas& canvas, int horizon, uint32_t seed) {
  // The colours go first because they cover the whole canvas and would wipe out the stars.
  StarlessNightSky(canvas, horizon);
  NightStars(canvas, horizon, seed);
}

// The number of stars follows the area of sky: 91 pixels across with the horizon at 52 gives 4732
// / 60 = 78 stars, all centred in rows 0 to 47.
void NightStars(Canvas& canvas, int horizon, uint32_t seed) {
  Stars(canvas, canvas.Width() * horizon / 60, horizon - 4, seed);
}

void StarlessNightSky(Canvas& canvas, int horizon) {
  GradientSky(canvas, horizon, {kInk, kNight, kDusk});
}

void DuskSky(Canvas& canvas, int horizon) {
  GradientSky(canvas, horizon, {kNight, kPlum, kRose, kEmber});
}

// Each star takes three numbers in a fixed order: column, row, kind. An extra draw, or a reordered
// one, would move the stars that follow. Of the eight kinds, 0 is a small cross, 1 to 3 are dim
// and 4 to 7 white.
void Stars(Canvas& canvas, int count, int bottom, uint32_t seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const int x = scatter.Next(canvas.Width());
    const int y = scatter.Next(bottom > 0 ? bottom : 1);
    const int kind = scatter.Next(8);
    if (kind == 0) {
      Sparkle(canvas, x, y, 1, kCream);
    } else {
      canvas.Plot(x, y, kind < 4 ? kPebble : kWhite);
    }
  }
}

void Hills(Canvas& canvas, int base_y, double height, double wavelength, double phase,
           Colour colour) {
  for (int x = 0; x < canvas.Width(); ++x) {
    const double t = 2 * std::numbers::pi * x / wavelength + phase;
    // The weights 0.6 and 0.4 add up to 1, so the crest stays within height of base_y. The factor
    // 2.3 is not whole, so the outline does not simply repeat after one wavelength. With base_y
    // 40, height 3 and phase 0, column 0 gives 40 - 3 × 0.34, which rounds to row 39.
    const double top = base_y - height * (0.6 * std::sin(t) + 0.4 * std::sin(2.3 * t + 1.0));
    const int y = static_cast<int>(std::lround(top));
    canvas.Rect(x, y, 1, canvas.Height() - y, colour);
  }
}

void Meadow(Canvas& canvas, int y, uint32_t seed) {
  const int h = canvas.Height() - y;
  canvas.Rect(0, y, canvas.Width(), h, kGrass);
  canvas.Rect(0, y, canvas.Width(), 1, kLeaf);
  Scatter scatter(seed);
  // Tufts against the light, and darker ones in the nearer half.
  for (int i = 0; i < canvas.Width() / 4; ++i) {
    const int x = scatter.Next(canvas.Width());
    // Tuft tips run from y + 2 to the last row: with y at 42 on 67 rows, h is 25 and ty lies
    // between 44 and 66.
    const int ty = y + 2 + scatter.Next(h > 3 ? h - 2 : 1);
    const Colour tuft = ty >= y + h / 2 ? kForest : kLeaf;
    canvas.Plot(x, ty, tuft);
    canvas.Plot(x - 1, ty + 1, tuft);
    canvas.Plot(x + 1, ty + 1, tuft);
  }
}

void Pasture(Canvas& canvas, int y, Colour light, Colour dark) {
  // Stripes fan out from a point far behind the horizon, as mown rows do.
  const double vanish_x = canvas.Width() / 2.0;
  // Lying 24 rows above the grass, this point keeps the divisor below at 24.5 or more, so it never
  // reaches zero.
  const double vanish_y = y - 24.0;
  for (int row = y; row < canvas.Height(); ++row) {
    for (int x = 0; x < canvas.Width(); ++x) {
      // A stripe is a fourteenth of the distance to the vanishing row wide: 1.75 pixels in the
      // first row, about 3.2 twenty rows down. Rounding down matters left of the middle, where
      // truncation would merge two stripes into one of double width.
      const auto stripe =
          static_cast<int>(std::floor((x + 0.5 - vanish_x) * 14 / (row + 0.5 - vanish_y)));
      // Odd stripes left of the middle give -1, not 1, so the test compares with 0.
      canvas.Plot(x, row, stripe % 2 == 0 ? light : dark);
    }
  }
  canvas.Rect(0, y, canvas.Width(), 1, kLeaf);
}

void ShadeBank(Canvas& canvas, int top, Colour body, Colour blades, uint32_t seed) {
  Scatter scatter(seed);
  for (int x = 0; x < canvas.Width(); ++x) {
    const double t = x / 7.0 + seed % 5;
    // The sum runs from -1 to 4, and the clamp at 0 keeps the ground from dipping below top.
    const int rise = std::max(
        0, static_cast<int>(std::lround(1.5 + 1.5 * std::sin(t) + std::sin(2.7 * t + 1.0))));
    canvas.Rect(x, top - rise, 1, canvas.Height() - top + rise, body);
  }
  for (int i = 0; i < canvas.Width() / 3; ++i) {
    const int x = scatter.Next(canvas.Width());
    const int y = top - 2 + scatter.Next(3);
    canvas.Line(x, y, x + scatter.Next(3) - 1, y - 2 - scatter.Next(2), body);
    // Blades stand apart: two a step apart would start a dither's grid.
    const int blade_y = std::min(y + 2 + scatter.Next(6), canvas.Height() - 1);
    // Looks for the blade colour in the 5 × 5 pixels around the spot, reading the canvas itself,
    // so blades must be plotted one by one as they are chosen. A crowded spot is skipped and not
    // tried again, so the count is an upper limit.
    bool crowded = false;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        crowded = crowded || canvas.At(std::clamp(x + dx, 0, canvas.Width() - 1),
                                       std::clamp(blade_y + dy, 0, canvas.Height() - 1)) == blades;
      }
    }
    if (!crowded) canvas.Plot(x, blade_y, blades);
  }
}

void DungeonHall(Canvas& canvas, int floor_y, Colour brick, Colour mortar) {
  canvas.Rect(0, 0, canvas.Width(), floor_y, mortar);
  // Light falls off toward the ceiling in two steps: the top course lies in
  // darkness, the next shows its bricks without the light on their edges.
  for (int row = 1; row * 5 < floor_y; ++row) {
    const int offset = row % 2 == 0 ? 0 : 5;
    for (int x = -offset; x < canvas.Width(); x += 10) {
      // A 9 × 4 brick in a 10 × 5 cell leaves one pixel of mortar above and to its left.
      canvas.Rect(x + 1, row * 5 + 1, 9, 4, brick);
      if (row > 1) canvas.Rect(x + 1, row * 5 + 1, 9, 1, Paint(kPebble, 3));
    }
  }
  // The floor comes after the wall because the last course can reach below floor_y.
  canvas.Rect(0, floor_y, canvas.Width(), canvas.Height() - floor_y, kSlate);
  for (int x = 0; x < canvas.Width(); x += 12) {
    canvas.Line(x, floor_y, x - 10, canvas.Height(), kInk);
  }
  canvas.Rect(0, floor_y, canvas.Width(), 1, kStone);
}

// x, y is the top left corner of the handle; the flame stands above it, painted from the outside
// in.
void Torch(Canvas& canvas, int x, int y) {
  Glow(canvas, x + 1, y - 2, 9, kEmber);
  canvas.Rect(x, y, 3, 6, kWood);
  canvas.Rect(x - 1, y, 5, 1, kSoil);
  canvas.Ellipse(x + 1.5, y - 2, 2.2, 3.2, kEmber);
  canvas.Ellipse(x + 1.5, y - 1.5, 1.2, 2, kGold);
  canvas.Plot(x + 1, y - 1, kCream);
}

// size is a unit, not the width: the base ellipse is 3.2 times as wide.
void Cloud(Canvas& canvas, double x, double y, double size, Colour colour, Colour shade) {
  canvas.Ellipse(x, y + size * 0.3, size * 1.6, size * 0.55, colour);
  canvas.Disc(x - size * 0.6, y, size * 0.6, colour);
  canvas.Disc(x + size * 0.3, y - size * 0.2, size * 0.8, colour);
  canvas.Ellipse(x + size * 0.2, y + size * 0.65, size * 1.1, size * 0.2, shade);
}

void Sun(Canvas& canvas, double x, double y, double r) {
  Glow(canvas, x, y, r * 2.2, kCream);
  canvas.Disc(x, y, r, kGold);
  // The highlight reaches about 0.95 r from the centre, so it stays inside the disc.
  canvas.Disc(x - r * 0.25, y - r * 0.25, r * 0.6, kCream);
}

void Crescent(Canvas& canvas, double x, double y, double r, Colour moon) {
  const double bite_x = x + r * 0.45;
  const double bite_y = y - r * 0.3;
  const double bite_r = r * 0.85;
  for (int py = static_cast<int>(y - r) - 1; py <= static_cast<int>(y + r) + 1; ++py) {
    for (int px = static_cast<int>(x - r) - 1; px <= static_cast<int>(x + r) + 1; ++px) {
      const double in_moon = std::hypot(px + 0.5 - x, py + 0.5 - y);
      const double in_bite = std::hypot(px + 0.5 - bite_x, py + 0.5 - bite_y);
      if (in_moon > r) continue;
      if (in_bite > bite_r) {
        canvas.Plot(px, py, moon);
      } else {
        // The dark side: its edge against the sky catches a little light.
        canvas.Plot(px, py, in_moon > r - 1 ? kStone : kSlate);
      }
    }
  }
}

void Birds(Canvas& canvas, int x, int y, int count, Colour colour) {
  for (int i = 0; i < count; ++i) {
    const int bx = x + 7 * i;
    const int by = y + 3 * (i % 2);
    canvas.Line(bx, by, bx + 2, by + 1, colour);
    canvas.Line(bx + 2, by + 1, bx + 4, by, colour);
  }
}

void Sparkle(Canvas& canvas, int x, int y, int arm, Colour colour) {
  canvas.Rect(x - arm, y, 2 * arm + 1, 1, colour);
  canvas.Rect(x, y - arm, 1, 2 * arm + 1, colour);
  if (arm >= 2) {
    canvas.Plot(x, y, kWhite);
    canvas.Plot(x - 1, y - 1, Paint(colour, 8));
    canvas.Plot(x + 1, y + 1, Paint(colour, 8));
  }
}

void Sparkles(Canvas& canvas, std::initializer_list<Glint> glints, Colour colour) {
  for (const Glint& glint : glints) Sparkle(canvas, glint.x, glint.y, glint.arm, colour);
}

void Rays(Canvas& canvas, double cx, double cy, int count, Colour colour, int level) {
  const double reach = canvas.Width() + canvas.Height();
  for (int i = 0; i < count; ++i) {
    const double a0 = 2 * std::numbers::pi * i / count;
    // Each ray fills the first half of its share of the circle and leaves the rest untouched: 18
    // rays are 10 degrees wide, 20 degrees apart.
    const double a1 = a0 + std::numbers::pi / count;
    canvas.Polygon({{cx, cy},
                    {cx + reach * std::cos(a0), cy + reach * std::sin(a0)},
                    {cx + reach * std::cos(a1), cy + reach * std::sin(a1)}},
                   Paint(colour, level));
  }
}

void Glow(Canvas& canvas, double cx, double cy, double r, Colour colour) {
  // Rings of light, broken into dashes that turn a little from ring to ring
  // and grow denser toward the middle, instead of a dither's grid of dots.
  const int rings = std::max(2, static_cast<int>(r / 4));
  // Rings shrink from r toward 0.4 r while their lit share grows from 0.3 toward 0.7. For r = 9
  // there are two: radius 9 with 6 dashes at 0.3, then 6.3 with 4 dashes at 0.5.
  for (int i = 0; i < rings; ++i) {
    const double radius = r * (1 - 0.6 * i / rings);
    // A whole number of dashes lets the pattern close where the angle jumps from half a turn to
    // minus half a turn.
    const double dashes = std::max(4.0, std::round(radius / 1.5));
    const double lit = 0.3 + 0.4 * i / rings;
    for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y) {
      for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d > radius || d < radius - 1) continue;
        const double turn = std::atan2(y + 0.5 - cy, x + 0.5 - cx) / (2 * std::numbers::pi);
        if (std::fmod(turn * dashes + 0.37 * i + 8, 1.0) < lit) canvas.Plot(x, y, colour);
      }
    }
  }
}

}  // namespace pelun3::pictures
