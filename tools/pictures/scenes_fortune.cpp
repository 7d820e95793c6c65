// The pictures of the hero's fortunes that the status refresh shows: a level
// gained, death, the angel who revives, and the last battle.
#include "pictures/figures.h"
#include "pictures/pixel_font.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

// Tongues of fire along the bottom edge.
void Flames(Canvas& c, int base, uint32_t seed) {
  Scatter scatter(seed);
  const Colour layers[] = {kBlood, kRed, kEmber, kGold};
  for (int layer = 0; layer < 4; ++layer) {
    for (int x = -4; x < c.Width() + 4; x += 5) {
      const double h = 14.0 - layer * 3 + scatter.Next(6);
      const double cx = x + scatter.Next(4);
      c.Polygon({{cx - 4, double(base)}, {cx + 1, base - h}, {cx + 4, double(base)}}, layers[layer]);
    }
    base += 2;
  }
  c.Rect(0, base - 2, c.Width(), c.Height(), kGold);
}

}  // namespace

void DrawLevelUp(Canvas& c) {
  c.Rect(0, 0, c.Width(), c.Height(), kDusk);
  Rays(c, 45, 40, 14, kPurple, 16);
  Rays(c, 45, 40, 14, kLilac, 3);
  Glow(c, 45, 40, 22, kCream);
  c.Disc(45, 40, 9, Paint(kCream, 10));
  Stamp(c, HeroSprite(HeroPose::kCheer), 34, 26);
  const Canvas banner = OutlinedText("LV UP!", kGold, 2);
  Stamp(c, banner, (c.Width() - banner.Width()) / 2, 4);
  Sparkles(c, {{12, 30, 2}, {78, 26, 2}, {20, 52, 2}, {70, 50, 2}, {8, 12, 2}, {84, 10, 2}}, kCream);
  LabelShade(c);
}

void DrawDeath(Canvas& c) {
  c.VerticalGradient(0, 44, {kInk, kBlood, kPlum});
  Crescent(c, 72, 12, 5, kPink);
  Hills(c, 44, 3, 60, 0.3, kInk);
  c.Rect(0, 46, c.Width(), 21, kSlate);
  c.Rect(0, 46, c.Width(), 1, kStone);
  // A bare tree with a crow.
  c.Polygon({{12, 46}, {15, 46}, {14.5, 24}, {13, 24}}, kInk);
  c.Line(14, 30, 6, 22, kInk);
  c.Line(14, 28, 21, 20, kInk);
  c.Line(18, 23, 20, 16, kInk);
  c.Ellipse(21, 18.5, 2.5, 1.6, kInk);
  c.Plot(22, 18, kRed);
  // The gravestone with the hero's sword driven in beside it.
  c.Ellipse(45, 60, 16, 3, Paint(kInk, 8));
  c.Rect(36, 34, 18, 26, kStone);
  c.Ellipse(45, 34, 9, 7, kStone);
  c.Rect(36, 34, 2, 26, kPebble);
  c.Rect(52, 34, 2, 26, kSlate);
  c.Rect(44, 33, 3, 14, kSlate);
  c.Rect(40, 37, 11, 3, kSlate);
  c.Rect(34, 58, 22, 3, kSlate);
  c.Rect(62, 42, 2, 16, kPebble);
  c.Rect(62, 42, 1, 16, kWhite);
  c.Rect(59, 41, 8, 1, kGold);
  c.Rect(62, 38, 2, 3, kSoil);
  // Will-o'-the-wisps.
  Glow(c, 28, 38, 4, kAqua);
  c.Disc(28, 38, 1.5, kFoam);
  Glow(c, 76, 34, 3, kAqua);
  c.Disc(76, 34, 1, kFoam);
  LabelShade(c);
}

void DrawAngel(Canvas& c) {
  c.VerticalGradient(0, c.Height(), {kSkyPale, kSky, kSkyDeep});
  Rays(c, 45, -6, 12, kCream, 6);
  Cloud(c, 14, 58, 7, kWhite);
  Cloud(c, 76, 60, 8, kWhite);
  Cloud(c, 45, 63, 7, kWhite);
  Glow(c, 45, 28, 24, kCream);
  // Wings, robe, golden hair and a halo.
  Canvas angel = BlankSprite(50, 46);
  for (int side = -1; side <= 1; side += 2) {
    const double wx = 25 + side * 12;
    angel.Ellipse(wx, 18, 10, 6, kWhite);
    angel.Ellipse(wx + side * 4, 24, 8, 4, kWhite);
    for (int i = 0; i < 3; ++i) angel.Line(int(wx) + side * (2 + 3 * i), 20, int(wx) + side * (4 + 3 * i), 26, kPebble);
  }
  angel.Polygon({{20, 16}, {30, 16}, {36, 44}, {14, 44}}, kWhite);
  angel.Polygon({{24, 18}, {26, 18}, {28, 44}, {22, 44}}, Paint(kSkyPale, 8));
  angel.Rect(20, 24, 10, 1, kGold);
  angel.Disc(25, 11, 5, kSkin);
  angel.Polygon({{19, 12}, {20, 5}, {25, 4}, {30, 5}, {31, 12}, {32, 19}, {29, 13}, {21, 13}, {18, 19}}, kGold);
  angel.Plot(23, 12, kInk);
  angel.Plot(27, 12, kInk);
  angel.Plot(25, 14, kPink);
  angel.Rect(22, 20, 6, 3, kSkin);
  Outline(angel, kSkyDeep);
  angel.Ring(25, 2, 5, 3.6, kGold);
  Stamp(c, angel, 20, 4);
  Sparkle(c, 14, 20, 2, kWhite);
  Sparkle(c, 76, 14, 2, kWhite);
  Sparkle(c, 68, 40, 1, kWhite);
  LabelShade(c);
}

void DrawLastBoss(Canvas& c) {
  c.VerticalGradient(0, c.Height(), {kInk, kViolet, kBlood});
  // Lightning behind the demon king.
  c.Line(8, 0, 14, 12, kLilac);
  c.Line(14, 12, 10, 16, kLilac);
  c.Line(10, 16, 17, 30, kLilac);
  c.Line(84, 0, 78, 10, kLilac);
  c.Line(78, 10, 83, 14, kLilac);
  // Horns, head, burning eyes and a fanged grin.
  c.Polygon({{28, 20}, {12, 6}, {16, 1}, {22, 12}, {33, 16}}, kPebble);
  c.Polygon({{62, 20}, {78, 6}, {74, 1}, {68, 12}, {57, 16}}, kPebble);
  c.Polygon({{13, 4}, {16, 1}, {18, 6}}, kWhite);
  c.Polygon({{77, 4}, {74, 1}, {72, 6}}, kWhite);
  c.Polygon({{4, 67}, {10, 44}, {28, 38}, {62, 38}, {80, 44}, {86, 67}}, kViolet);
  c.Polygon({{10, 44}, {4, 36}, {18, 40}}, kStone);
  c.Polygon({{80, 44}, {86, 36}, {72, 40}}, kStone);
  c.Ellipse(45, 27, 19, 18, kPurple);
  c.Ellipse(39, 20, 9, 7, Paint(kLilac, 5));
  c.Polygon({{30, 22}, {42, 26}, {40, 30}, {31, 27}}, kGold);
  c.Polygon({{60, 22}, {48, 26}, {50, 30}, {59, 27}}, kGold);
  c.Rect(36, 26, 3, 3, kRed);
  c.Rect(51, 26, 3, 3, kRed);
  c.Rect(37, 27, 1, 1, kWhite);
  c.Rect(52, 27, 1, 1, kWhite);
  c.Polygon({{33, 34}, {57, 34}, {52, 42}, {38, 42}}, kInk);
  for (int i = 0; i < 5; ++i) {
    const double x = 35.5 + 4.5 * i;
    c.Polygon({{x, 34}, {x + 3, 34}, {x + 1.5, 38}}, kWhite);
  }
  c.Rect(28, 12, 34, 2, Paint(kViolet, 8));
  Flames(c, 60, 5);
  // The hero, tiny before it.
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 2, 36);
  LabelShade(c);
}

}  // namespace pelun3::pictures
