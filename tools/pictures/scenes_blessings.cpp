// The pictures of the blessing group: the mystic shrine, the goddess's and the
// demon lord's springs, and the two creatures Fuwa-Fuwa and En-En.
#include <array>
#include <cmath>
#include <numbers>

#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

// A round pool seen from the side, with ripples.
void Pool(Canvas& c, double cx, double cy, double rx, double ry, Colour rim, Colour water,
          Colour shine) {
  c.Ellipse(cx, cy, rx + 2, ry + 1.5, rim);
  c.Ellipse(cx, cy, rx, ry, water);
  c.Rect(static_cast<int>(cx - rx * 0.5), static_cast<int>(cy), static_cast<int>(rx * 0.4), 1,
         shine);
  c.Rect(static_cast<int>(cx + rx * 0.2), static_cast<int>(cy + ry * 0.4),
         static_cast<int>(rx * 0.3), 1, shine);
}

void Flower(Canvas& c, int x, int y, Colour petal) {
  c.Plot(x - 1, y, petal);
  c.Plot(x + 1, y, petal);
  c.Plot(x, y - 1, petal);
  c.Plot(x, y + 1, petal);
  c.Plot(x, y, kGold);
}

}  // namespace

void DrawShrine(Canvas& c) {
  GradientSky(c, 44, {kForest, kDeepSea, kAqua});
  for (int x = -3; x < c.Width(); x += 11) c.Disc(x + 5, 8 + (x % 3) * 3, 10, Paint(kForest, 10));
  Pasture(c, 46, kGrass, kForest);
  Glow(c, 45, 26, 26, kFoam);
  // A small stone shrine with a red roof, a sacred rope and a glowing orb.
  c.Rect(29, 50, 32, 6, kStone);
  c.Rect(29, 50, 32, 1, kPebble);
  c.Rect(33, 28, 24, 22, kPebble);
  c.Rect(33, 28, 2, 22, kWhite);
  c.Rect(37, 32, 16, 16, kSlate);
  c.Polygon({{25, 30}, {45, 16}, {65, 30}, {60, 30}, {45, 20}, {30, 30}}, kRed);
  c.Polygon({{30, 30}, {45, 20}, {60, 30}}, kBlood);
  c.Rect(44, 12, 3, 5, kRed);
  c.Rect(33, 31, 24, 1, kSand);
  for (int i = 0; i < 4; ++i) {
    const int x = 36 + 6 * i;
    c.Polygon({{double(x), 32}, {x + 2.0, 32}, {x + 1.0, 35}, {x + 2.0, 37}, {double(x), 37}},
              kWhite);
  }
  Glow(c, 45, 41, 9, kAqua);
  c.Disc(45, 41, 4, kAqua);
  c.Disc(44, 40, 2, kFoam);
  c.Plot(43, 39, kWhite);
  // Stone lanterns either side.
  for (const int x : {14, 72}) {
    c.Rect(x, 42, 5, 12, kStone);
    c.Rect(x - 2, 38, 9, 4, kPebble);
    c.Rect(x + 1, 43, 3, 3, kCream);
    c.Polygon({{x - 3.0, 38}, {x + 2.5, 34}, {x + 8.0, 38}}, kStone);
  }
  Sparkles(c, {{22, 24, 1}, {68, 20, 2}, {56, 12, 1}}, kFoam);
  ShadeBank(c, kLabelTop, kMoss, kForest, 17);
}

void DrawGoddessSpring(Canvas& c) {
  GradientSky(c, 38, {kSkyDeep, kSky, kSkyPale, kFoam});
  // Beams of light fall on her from above, solid and few.
  Rays(c, 45, -14, 18, kFoam, 16);
  c.Rect(0, 30, c.Width(), 10, kFoam);
  Hills(c, 38, 4, 40, 1.2, kForest);
  c.Rect(0, 40, c.Width(), 27, kGrass);
  c.Rect(0, 40, c.Width(), 1, kLeaf);
  Pool(c, 45, 49, 30, 5.5, kPebble, kAqua, kFoam);
  // A halo of light stands behind her.
  c.Disc(45, 24, 15, kSkyPale);
  c.Ring(45, 24, 15, 14, kWhite);
  // The goddess rises from the water, arms open.
  Canvas goddess = BlankSprite(30, 40);
  goddess.Polygon({{10, 14}, {20, 14}, {27, 38}, {3, 38}}, kFoam);
  goddess.Polygon({{14, 14}, {16, 14}, {18, 38}, {12, 38}}, kWhite);
  goddess.Line(10, 16, 2, 22, kSkin);
  goddess.Line(20, 16, 28, 22, kSkin);
  goddess.Line(10, 17, 2, 23, kSkin);
  goddess.Line(20, 17, 28, 23, kSkin);
  goddess.Polygon(
      {{8, 8}, {10, 2}, {15, 0}, {20, 2}, {22, 8}, {24, 22}, {20, 12}, {10, 12}, {6, 22}}, kAqua);
  goddess.Disc(15, 8, 4.5, kSkin);
  goddess.Polygon({{10, 6}, {12, 2}, {18, 2}, {20, 6}, {15, 4}}, kAqua);
  goddess.Plot(13, 8, kDeepSea);
  goddess.Plot(17, 8, kDeepSea);
  goddess.Plot(15, 11, kPink);
  goddess.Rect(13, 0, 5, 1, kGold);
  goddess.Plot(15, -1, kGold);
  Outline(goddess, kDeepSea);
  Stamp(c, goddess, 30, 10);
  c.Ellipse(45, 48, 13, 2.5, kFoam);
  for (const int x : {8, 14, 76, 83}) Flower(c, x, 43 + x % 3, kPink);
  Sparkles(c, {{26, 18, 2}, {64, 14, 2}, {70, 36, 1}, {20, 36, 1}}, kWhite);
  // Reeds in the shade at the near bank.
  ShadeBank(c, kLabelTop - 1, kMoss, kForest, 29);
  for (const int x : {4, 12, 70, 80, 88}) c.Line(x, 56, x + 1, 49, kMoss);
}

void DrawDemonSpring(Canvas& c) {
  // A cave spring whose violet water breathes out the demon lord himself: his
  // horned face rises from the pool as mist, eyes burning, while the spring
  // trickles in from a crack in the rock.
  GradientSky(c, 44, {kInk, kViolet, kPlum});
  for (int x = 0; x < c.Width(); x += 9) {
    const double h = 6 + (x * 7) % 9;
    c.Polygon({{double(x), 0}, {x + 9.0, 0}, {x + 4.5, h}}, kSlate);
  }
  // Rock walls close in at both sides.
  c.Polygon({{0, 0}, {12, 0}, {16, 8}, {13, 14}, {18, 22}, {15, 32}, {19, 44}, {0, 44}}, kInk);
  c.Polygon({{91, 0}, {80, 0}, {76, 10}, {79, 18}, {74, 26}, {78, 36}, {73, 44}, {91, 44}}, kInk);
  // The pool's glow catches the rock edges.
  c.Polygon({{12, 0},
             {16, 8},
             {13, 14},
             {18, 22},
             {15, 32},
             {19, 44},
             {17, 44},
             {13, 32},
             {16, 22},
             {11, 14},
             {14, 8},
             {10, 0}},
            kViolet);
  c.Polygon({{80, 0},
             {76, 10},
             {79, 18},
             {74, 26},
             {78, 36},
             {73, 44},
             {75, 44},
             {80, 36},
             {76, 26},
             {81, 18},
             {78, 10},
             {82, 0}},
            kViolet);
  c.Rect(0, 44, c.Width(), 23, kSlate);
  c.Rect(0, 44, c.Width(), 1, kStone);
  // The trickle from the crack into the pool.
  c.Rect(76, 26, 2, 1, kInk);
  c.Rect(76, 27, 1, 20, kLilac);
  c.Rect(77, 27, 1, 20, Paint(kPurple, 8));
  Pool(c, 45, 50, 33, 5.5, kStone, kViolet, kLilac);
  Glow(c, 45, 48, 14, kPurple);
  // The face in the mist: a pale dithered head with horns, rising from the
  // middle of the pool and thinning out toward its chin.
  Canvas face = BlankSprite(40, 34);
  face.Polygon({{7, 14}, {1, 0}, {11, 9}}, kLilac);
  face.Polygon({{33, 14}, {39, 0}, {29, 9}}, kLilac);
  face.Ellipse(20, 16, 14, 13, Paint(kLilac, 10));
  face.Ellipse(20, 14, 11, 9, Paint(kLilac, 14));
  face.Polygon({{9, 13}, {17, 16}, {16, 18}, {10, 17}}, kRed);
  face.Polygon({{31, 13}, {23, 16}, {24, 18}, {30, 17}}, kRed);
  face.Plot(15, 16, kCream);
  face.Plot(25, 16, kCream);
  face.Polygon({{13, 22}, {27, 22}, {24, 25}, {16, 25}}, kViolet);
  face.Polygon({{15, 22}, {17, 22}, {16, 24}}, kWhite);
  face.Polygon({{23, 22}, {25, 22}, {24, 24}}, kWhite);
  for (int y = 26; y < face.Height(); ++y) {
    for (int x = 0; x < face.Width(); ++x) {
      if (!(face.At(x, y) == kSpriteKey) && (x + y) % 3 != 0) face.Plot(x, y, kSpriteKey);
    }
  }
  Stamp(c, face, 25, 10);
  // Wisps rising where the mist leaves the water.
  for (const int x : {32, 40, 50, 58}) {
    for (int y = 38; y < 47; y += 2) c.Plot(x + (y / 2) % 2, y, Paint(kLilac, 8));
  }
  // Bubbles of magic rising from the pool.
  for (const auto& [x, y] : {Point{26, 44}, Point{62, 45}, Point{20, 36}, Point{68, 34}})
    c.Ring(x, y, 2, 1, kLilac);
  ShadeBank(c, kLabelTop, kInk, kViolet, 5);
}

void DrawFuwaFuwa(Canvas& c) {
  GradientSky(c, 42, {kSky, kSkyPale, kPink});
  Cloud(c, 16, 12, 4, kWhite, kSkyPale);
  Cloud(c, 78, 8, 3, kWhite, kSkyPale);
  Hills(c, 42, 3, 50, 0.9, kLeaf);
  Pasture(c, 44, kLeaf, kGrass);
  for (const auto& [x, y] : {std::array{8, 52}, {20, 54}, {70, 50}, {82, 53}, {60, 55}})
    Flower(c, x, y, kPink);
  // Fuwa-Fuwa: a ball of fluff with a little waving hand.
  Canvas fuwa = BlankSprite(40, 34);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * std::numbers::pi * i / 12;
    fuwa.Disc(20 + 13 * std::cos(a), 17 + 11 * std::sin(a), 5, kPebble);
  }
  fuwa.Ellipse(20, 17, 15, 13, kWhite);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / 12;
    fuwa.Disc(20 + 12 * std::cos(a), 16 + 10 * std::sin(a), 4, kWhite);
  }
  fuwa.Ellipse(14, 17, 2, 3, kInk);
  fuwa.Ellipse(26, 17, 2, 3, kInk);
  fuwa.Plot(14, 15, kWhite);
  fuwa.Plot(26, 15, kWhite);
  fuwa.Ellipse(10, 22, 2.5, 1.5, kPink);
  fuwa.Ellipse(30, 22, 2.5, 1.5, kPink);
  fuwa.Rect(19, 22, 3, 1, kRose);
  fuwa.Disc(36, 5, 3, kWhite);
  fuwa.Rect(33, 8, 3, 5, kWhite);
  Outline(fuwa, kStone);
  Stamp(c, fuwa, 26, 20);
  c.Line(63, 22, 65, 20, kWhite);
  c.Line(65, 27, 68, 27, kWhite);
  // The five pebbles it hands out, set in a row on the grass before it, each
  // outlined so that it reads as a pebble and not as a smudge.
  Canvas pebbles = BlankSprite(26, 6);
  for (const auto& [x, y] : {std::array{1, 2}, {6, 3}, {11, 1}, {16, 3}, {21, 2}}) {
    pebbles.Rect(x, y, 3, 2, kPebble);
    pebbles.Plot(x + 2, y + 1, kStone);
    pebbles.Plot(x, y, kWhite);
  }
  Outline(pebbles, kSlate);
  Stamp(c, pebbles, 1, 45);
  ShadeBank(c, kLabelTop, kMoss, kGrass, 41);
}

void DrawEnEn(Canvas& c) {
  NightSky(c, 46, 53);
  Hills(c, 46, 3, 40, 1.7, kNight);
  c.Rect(0, 48, c.Width(), 19, kInk);
  Glow(c, 45, 32, 24, kEmber);
  // En-En: a round little flame with wide, startled eyes.
  Canvas enen = BlankSprite(34, 40);
  enen.Polygon({{5, 24}, {9, 10}, {13, 15}, {17, 0}, {21, 14}, {25, 8}, {29, 24}}, kRed);
  enen.Disc(17, 26, 12.5, kRed);
  enen.Polygon({{9, 24}, {12, 14}, {15, 18}, {17, 8}, {20, 18}, {23, 13}, {25, 24}}, kEmber);
  enen.Disc(17, 27, 9.5, kEmber);
  enen.Disc(17, 30, 6, kGold);
  enen.Disc(12, 24, 3.5, kWhite);
  enen.Disc(22, 24, 3.5, kWhite);
  enen.Disc(12, 24, 1.5, kInk);
  enen.Disc(22, 24, 1.5, kInk);
  enen.Ellipse(17, 31, 2, 2.5, kBlood);
  enen.Rect(3, 26, 3, 2, kEmber);
  enen.Rect(28, 26, 3, 2, kEmber);
  Outline(enen, kBlood);
  Stamp(c, enen, 28, 14);
  // A start of surprise and drifting sparks.
  c.Rect(64, 12, 2, 5, kCream);
  c.Rect(64, 18, 2, 2, kCream);
  Sparkles(c, {{20, 20, 1}, {72, 34, 1}, {24, 44, 1}, {58, 8, 1}}, kGold);
}

}  // namespace pelun3::pictures
