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

// Tongues of fire rising from a line, in four layers from the dark red back
// to the gold front.
void Flames(Canvas& c, int base, uint32_t seed) {
  Scatter scatter(seed);
  const Colour layers[] = {kBlood, kRed, kEmber, kGold};
  for (int layer = 0; layer < 4; ++layer) {
    for (int x = -4; x < c.Width() + 4; x += 5) {
      const double h = 14.0 - layer * 3 + scatter.Next(6);
      const double cx = x + scatter.Next(4);
      c.Polygon({{cx - 4, double(base)}, {cx + 1, base - h}, {cx + 4, double(base)}},
                layers[layer]);
    }
    base += 2;
  }
}

}  // namespace

void DrawLevelUp(Canvas& c) {
  c.Rect(0, 0, c.Width(), c.Height(), kDusk);
  Rays(c, 45, 40, 14, kPurple, 16);
  Rays(c, 45, 40, 14, kLilac, 3);
  Glow(c, 45, 40, 22, kCream);
  c.Disc(45, 40, 9, Paint(kCream, 10));
  // The burst rises from a dark plain where the hero stands in its light.
  c.Rect(0, 55, c.Width(), 12, kNight);
  c.Rect(0, 55, c.Width(), 1, kDusk);
  c.Ellipse(45, 56, 22, 2.5, kDusk);
  Hills(c, 58, 1.5, 30, 0.5, kInk);
  Stamp(c, HeroSprite(HeroPose::kCheer), 34, 25);
  const Canvas banner = OutlinedText("LV UP!", kGold, 2);
  Stamp(c, banner, (c.Width() - banner.Width()) / 2, 4);
  Sparkles(c, {{12, 30, 2}, {78, 26, 2}, {20, 48, 2}, {70, 47, 2}, {8, 12, 2}, {84, 10, 2}},
           kCream);
}

void DrawDeath(Canvas& c) {
  GradientSky(c, 44, {kInk, kBlood, kPlum});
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
  c.Ellipse(45, 60, 16, 3, kInk);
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
}

void DrawAngel(Canvas& c) {
  // Night over the place where the hero fell; an angel comes down in a
  // column of light to lift them up again.
  NightSky(c, 54, 41);
  Hills(c, 54, 3, 46, 1.1, kNight);
  c.Rect(0, 55, c.Width(), 12, kInk);
  // The column widens as it comes down: a pale outer beam, a brighter core,
  // and motes of light drifting in it.
  c.Polygon({{36, 0}, {54, 0}, {72, 56}, {18, 56}}, kDusk);
  c.Polygon({{41, 0}, {49, 0}, {60, 56}, {30, 56}}, kSkyDeep);
  c.Ellipse(45, 56, 24, 3, kDusk);
  c.Ellipse(45, 56, 14, 2, kSkyDeep);
  for (const auto& [x, y] :
       {Point{24, 44}, Point{66, 40}, Point{32, 52}, Point{58, 50}, Point{22, 30}, Point{70, 26}})
    c.Plot(static_cast<int>(x), static_cast<int>(y), kCream);
  Canvas angel = BlankSprite(56, 46);
  // Wings: a shaded base with rows of white feathers laid over it, the long
  // flight feathers pointing down and out.
  for (int side = -1; side <= 1; side += 2) {
    const double root = 28 + side * 4;
    angel.Polygon({{root, 16},
                   {28 + side * 16.0, 4},
                   {28 + side * 26.0, 2},
                   {28 + side * 24.0, 14},
                   {28 + side * 20.0, 28},
                   {root, 26}},
                  kPebble);
    for (int i = 0; i < 5; ++i) {
      const double x = 28 + side * (8.0 + 3.6 * i);
      angel.Ellipse(x, 20 + 0.6 * i, 1.6, 6.5 - 0.4 * i, kWhite);
    }
    for (int i = 0; i < 4; ++i)
      angel.Ellipse(28 + side * (9.0 + 4.2 * i), 11 - 1.5 * i, 3.2, 2.6, kWhite);
    angel.Line(static_cast<int>(root), 16, 28 + side * 26, 2, kWhite);
  }
  // A long robe with a gold sash, and hands folded in prayer.
  angel.Polygon({{23, 17}, {33, 17}, {39, 45}, {17, 45}}, kWhite);
  angel.Polygon({{27.5, 19}, {28.5, 19}, {30, 45}, {26, 45}}, kSkyPale);
  angel.Rect(23, 25, 10, 1, kGold);
  angel.Rect(26, 20, 4, 3, kSkin);
  // Golden hair behind the head and falling past the shoulders, the face
  // clear in front of it with only a short fringe.
  angel.Ellipse(28, 10, 7, 6.5, kGold);
  angel.Rect(21, 10, 3, 9, kGold);
  angel.Rect(32, 10, 3, 9, kGold);
  angel.Disc(28, 11, 5, kSkin);
  angel.Polygon({{23, 9}, {24, 5}, {28, 4}, {32, 5}, {33, 9}, {30, 7}, {26, 7}}, kGold);
  angel.Rect(25, 10, 1, 2, kInk);
  angel.Rect(30, 10, 1, 2, kInk);
  angel.Plot(24, 13, kPink);
  angel.Plot(31, 13, kPink);
  angel.Plot(27, 14, kRose);
  angel.Plot(28, 14, kRose);
  Outline(angel, kDusk);
  // The halo, a flat ring floating over the head.
  angel.Ellipse(28, 2, 6, 1.8, kGold);
  angel.Ellipse(28, 2, 4, 0.8, kSpriteKey);
  Stamp(c, angel, 17, 4);
  // The hero lies at the foot of the light.
  Stamp(c, HeroSprite(HeroPose::kFallen), 12, 30);
  Sparkles(c, {{12, 18, 2}, {78, 14, 2}, {70, 40, 1}, {22, 44, 1}}, kCream);
  ShadeBank(c, kLabelTop, kInk, kNight, 43);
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
  Flames(c, 50, 5);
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
  // The hero, tiny before it, on a ledge of black rock above the fire.
  c.Polygon({{0, 56}, {16, 53}, {40, 55}, {64, 54}, {91, 56}, {91, 67}, {0, 67}}, kInk);
  c.Polygon({{0, 56}, {16, 53}, {40, 55}, {64, 54}, {91, 56}, {64, 55}, {40, 56}, {16, 54}},
            kSlate);
  for (const int x : {10, 30, 52, 74}) c.Line(x, 58, x + 4, 66, kViolet);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 2, 22);
}

}  // namespace pelun3::pictures
