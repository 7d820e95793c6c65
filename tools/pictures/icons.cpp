// The three button icons, drawn at their full 24 × 24 size over the key
// colour (the window draws the colour of the bottom-left pixel transparent),
// and the window icon, which is opaque.
#include "pictures/figures.h"
#include "pictures/pixel_font.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

void DrawSwordIcon(Canvas& c) {
  c.Rect(0, 0, c.Width(), c.Height(), kSpriteKey);
  // A blade from the lower left to the upper right.
  c.Polygon({{19, 2}, {22, 2}, {22, 5}, {10, 17}, {7, 14}}, kPebble);
  c.Polygon({{19, 2}, {22, 2}, {9, 15}, {8, 14}}, kWhite);
  c.Polygon({{4, 13}, {6, 11}, {13, 18}, {11, 20}}, kGold);
  c.Polygon({{6, 17}, {8, 19}, {5, 22}, {3, 20}}, kWood);
  c.Disc(3.5, 21.5, 1.8, kGold);
  Outline(c);
}

void DrawMoonIcon(Canvas& c) {
  c.Rect(0, 0, c.Width(), c.Height(), kSpriteKey);
  Canvas moon = BlankSprite(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double outer = (x + 0.5 - 11) * (x + 0.5 - 11) + (y + 0.5 - 12) * (y + 0.5 - 12);
      const double bite = (x + 0.5 - 16) * (x + 0.5 - 16) + (y + 0.5 - 9) * (y + 0.5 - 9);
      if (outer <= 9.5 * 9.5 && bite > 8 * 8) moon.Plot(x, y, kGold);
    }
  }
  moon.Ellipse(6, 13, 1.5, 4, kCream);
  moon.Plot(8, 19, kBronze);
  moon.Plot(10, 20, kBronze);
  Outline(moon);
  Stamp(c, moon, 0, 0);
  Sparkle(c, 19, 16, 2, kCream);
}

void DrawBookIcon(Canvas& c) {
  c.Rect(0, 0, c.Width(), c.Height(), kSpriteKey);
  // Red covers under two white pages, opened flat.
  c.Polygon({{1, 6}, {12, 8}, {23, 6}, {23, 20}, {12, 22}, {1, 20}}, kRed);
  c.Polygon({{2, 4}, {11, 6}, {11, 20}, {2, 18}}, kWhite);
  c.Polygon({{13, 6}, {22, 4}, {22, 18}, {13, 20}}, kWhite);
  c.Rect(11, 6, 2, 15, kBlood);
  for (int i = 0; i < 4; ++i) {
    c.Line(4, 8 + 3 * i, 9, 9 + 3 * i, kPebble);
    c.Line(15, 9 + 3 * i, 20, 8 + 3 * i, kPebble);
  }
  c.Rect(17, 2, 2, 6, kAqua);
  Outline(c);
}

void DrawAppIcon(Canvas& c) {
  c.VerticalGradient(0, c.Height() - 1, {kNight, kDusk, kSkyDeep});
  Stars(c, 6, 14, 5);
  c.Rect(0, 26, c.Width(), 6, kForest);
  c.Rect(0, 26, c.Width(), 1, kGrass);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), -1, 0);
  Stamp(c, OutlinedText("3", kGold, 2), 19, 12);
}

}  // namespace pelun3::pictures
