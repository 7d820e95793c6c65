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
void Pool(Canvas& c, double cx, double cy, double rx, double ry, Colour rim, Colour water, Colour shine) {
  c.Ellipse(cx, cy, rx + 2, ry + 1.5, rim);
  c.Ellipse(cx, cy, rx, ry, water);
  c.Ellipse(cx, cy - ry * 0.2, rx * 0.7, ry * 0.45, Paint(shine, 6));
  c.Rect(static_cast<int>(cx - rx * 0.5), static_cast<int>(cy), static_cast<int>(rx * 0.4), 1, shine);
  c.Rect(static_cast<int>(cx + rx * 0.2), static_cast<int>(cy + ry * 0.4), static_cast<int>(rx * 0.3), 1, shine);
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
  c.VerticalGradient(0, 44, {kForest, kDeepSea, kAqua});
  for (int x = -3; x < c.Width(); x += 11) c.Disc(x + 5, 8 + (x % 3) * 3, 10, Paint(kForest, 10));
  Meadow(c, 46, 17);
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
    c.Polygon({{double(x), 32}, {x + 2.0, 32}, {x + 1.0, 35}, {x + 2.0, 37}, {double(x), 37}}, kWhite);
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
  LabelShade(c);
}

void DrawGoddessSpring(Canvas& c) {
  c.VerticalGradient(0, 40, {kSkyDeep, kSky, kFoam});
  Rays(c, 45, -10, 10, kWhite, 4);
  Hills(c, 40, 4, 40, 1.2, kForest);
  Meadow(c, 42, 29);
  Pool(c, 45, 55, 30, 7, kPebble, kAqua, kFoam);
  Glow(c, 45, 30, 20, kWhite);
  // The goddess rises from the water, arms open.
  Canvas goddess = BlankSprite(30, 40);
  goddess.Polygon({{10, 14}, {20, 14}, {27, 38}, {3, 38}}, kFoam);
  goddess.Polygon({{14, 14}, {16, 14}, {18, 38}, {12, 38}}, kWhite);
  goddess.Line(10, 16, 2, 22, kSkin);
  goddess.Line(20, 16, 28, 22, kSkin);
  goddess.Line(10, 17, 2, 23, kSkin);
  goddess.Line(20, 17, 28, 23, kSkin);
  goddess.Polygon({{8, 8}, {10, 2}, {15, 0}, {20, 2}, {22, 8}, {24, 22}, {20, 12}, {10, 12}, {6, 22}}, kAqua);
  goddess.Disc(15, 8, 4.5, kSkin);
  goddess.Polygon({{10, 6}, {12, 2}, {18, 2}, {20, 6}, {15, 4}}, kAqua);
  goddess.Plot(13, 8, kDeepSea);
  goddess.Plot(17, 8, kDeepSea);
  goddess.Plot(15, 11, kPink);
  goddess.Rect(13, 0, 5, 1, kGold);
  goddess.Plot(15, -1, kGold);
  Outline(goddess, kDeepSea);
  Stamp(c, goddess, 30, 16);
  c.Ellipse(45, 54, 13, 2.5, kFoam);
  for (const int x : {8, 14, 76, 83}) Flower(c, x, 47 + x % 3, kPink);
  Sparkles(c, {{26, 22, 2}, {64, 18, 2}, {70, 40, 1}, {20, 40, 1}}, kWhite);
  LabelShade(c);
}

void DrawDemonSpring(Canvas& c) {
  // A cave: stalactites over a dark pool fed by a demon-head fountain.
  c.VerticalGradient(0, c.Height(), {kInk, kViolet, kPlum});
  for (int x = 0; x < c.Width(); x += 9) {
    const double h = 6 + (x * 7) % 9;
    c.Polygon({{double(x), 0}, {x + 9.0, 0}, {x + 4.5, h}}, kSlate);
  }
  c.Rect(0, 44, c.Width(), 23, kSlate);
  c.Rect(0, 44, c.Width(), 1, kStone);
  Pool(c, 45, 54, 32, 7, kStone, kViolet, kLilac);
  // The fountain head: horns, glowing eyes, an open mouth pouring.
  c.Rect(34, 30, 22, 16, kStone);
  c.Ellipse(45, 24, 12, 11, kStone);
  c.Ellipse(42, 20, 6, 5, Paint(kPebble, 6));
  c.Polygon({{35, 18}, {29, 6}, {38, 14}}, kPebble);
  c.Polygon({{55, 18}, {61, 6}, {52, 14}}, kPebble);
  c.Polygon({{37, 20}, {43, 23}, {38, 25}}, kRed);
  c.Polygon({{53, 20}, {47, 23}, {52, 25}}, kRed);
  c.Ellipse(45, 30, 5, 3.5, kInk);
  c.Polygon({{41, 29}, {43, 29}, {42, 31}}, kWhite);
  c.Polygon({{47, 29}, {49, 29}, {48, 31}}, kWhite);
  c.Rect(42, 31, 7, 18, kPurple);
  c.Rect(43, 31, 2, 18, kLilac);
  Glow(c, 45, 52, 12, kPurple);
  // Bubbles of magic rising from the pool.
  for (const auto& [x, y] : {Point{30, 48}, Point{58, 50}, Point{26, 40}, Point{64, 36}, Point{70, 46}}) {
    c.Ring(x, y, 2, 1, kLilac);
  }
  LabelShade(c);
}

void DrawFuwaFuwa(Canvas& c) {
  c.VerticalGradient(0, 42, {kSky, kSkyPale, kPink});
  Cloud(c, 16, 12, 4, kWhite);
  Cloud(c, 78, 8, 3, kWhite);
  Hills(c, 42, 3, 50, 0.9, kLeaf);
  Meadow(c, 44, 41);
  for (const auto& [x, y] : {std::array{8, 50}, {20, 58}, {70, 52}, {82, 60}, {60, 62}}) Flower(c, x, y, kPink);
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
  Stamp(c, fuwa, 24, 22);
  c.Line(61, 24, 63, 22, kWhite);
  c.Line(63, 29, 66, 29, kWhite);
  // The five pebbles it hands out.
  for (int i = 0; i < 5; ++i) c.Ellipse(28 + 8 * i, 60 - i % 2, 2, 1.4, kStone);
  LabelShade(c);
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
  LabelShade(c);
}

}  // namespace pelun3::pictures
