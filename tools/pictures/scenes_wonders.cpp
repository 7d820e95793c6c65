// The pictures of the wonder group: ザルバロス's dream castle and the meeting
// with him, the phantom castle of time, a new companion, and the dark of a
// step where nothing happens.
#include <cmath>
#include <numbers>

#include "pictures/figures.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

void Coin(Canvas& c, double x, double y) {
  c.Disc(x, y, 2.2, kBronze);
  c.Disc(x - 0.3, y - 0.3, 1.6, kGold);
  c.Plot(static_cast<int>(x) - 1, static_cast<int>(y) - 1, kCream);
}

// A castle: a wide keep between two towers with pointed roofs.
void Castle(Canvas& c, int x, int base, Colour wall, Colour shade, Colour roof) {
  c.Rect(x + 6, base - 16, 26, 16, wall);
  c.Rect(x, base - 26, 8, 26, wall);
  c.Rect(x + 30, base - 26, 8, 26, wall);
  c.Rect(x + 14, base - 30, 10, 30, wall);
  for (const int tx : {x, x + 30}) {
    c.Rect(tx + 6, base - 26, 2, 26, shade);
    c.Polygon({{tx - 2.0, base - 26.0}, {tx + 4.0, base - 38.0}, {tx + 10.0, base - 26.0}}, roof);
  }
  c.Polygon({{x + 12.0, base - 30.0}, {x + 19.0, base - 44.0}, {x + 26.0, base - 30.0}}, roof);
  for (int i = 0; i < 5; ++i) c.Rect(x + 7 + 5 * i, base - 18, 3, 2, wall);
  c.Polygon({{x + 15.0, double(base)},
             {x + 15.0, base - 7.0},
             {x + 19.0, base - 10.0},
             {x + 23.0, base - 7.0},
             {x + 23.0, double(base)}},
            shade);
  c.Rect(x + 3, base - 20, 2, 3, shade);
  c.Rect(x + 33, base - 20, 2, 3, shade);
  c.Rect(x + 18, base - 24, 2, 3, shade);
}

}  // namespace

void DrawDreamCastle(Canvas& c) {
  c.VerticalGradient(0, c.Height(), {kLilac, kPink, kCream});
  // A rainbow behind the castle.
  const Colour bands[] = {kRed, kEmber, kGold, kLeaf, kAqua, kPurple};
  for (int i = 0; i < 6; ++i) c.Ring(45, 52, 44 - 2 * i, 42 - 2 * i, Paint(bands[i], 12));
  Castle(c, 26, 52, kWhite, kPink, kGold);
  c.Line(45, 8, 45, 4, kBronze);
  c.Rect(46, 4, 4, 2, kRose);
  Cloud(c, 14, 48, 8, kWhite, kSkyPale);
  Cloud(c, 76, 49, 8, kWhite, kSkyPale);
  Cloud(c, 45, 47, 10, kWhite, kSkyPale);
  // The hill it is seen from, in the dusk of the waking world.
  ShadeBank(c, kLabelTop - 1, kViolet, kPurple, 13);
  for (const auto& p : {Point{12, 20}, Point{78, 16}, Point{20, 36}, Point{70, 34}, Point{58, 10}})
    Coin(c, p.x, p.y);
  Sparkles(c, {{30, 12, 2}, {84, 28, 1}, {8, 30, 1}}, kWhite);
}

void DrawZarubarosu(Canvas& c) {
  // Dusk above, and below a sea of dark cloud from which he rises.
  c.VerticalGradient(0, c.Height(), {kRose, kPurple, kViolet, kNight});
  Stars(c, 20, 30, 61);
  Cloud(c, 10, 50, 7, kPurple, kPlum);
  Cloud(c, 82, 51, 8, kPurple, kPlum);
  // ザルバロス: a fleeting king, half there, holding out a bag of gold.
  Canvas king = BlankSprite(44, 56);
  king.Polygon({{14, 18}, {30, 18}, {40, 56}, {4, 56}}, kPurple);
  king.Polygon({{18, 18}, {26, 18}, {30, 56}, {14, 56}}, kLilac);
  king.Rect(12, 18, 20, 3, kWhite);
  king.Disc(22, 12, 6, kSkin);
  king.Polygon({{16, 14}, {28, 14}, {26, 26}, {22, 30}, {18, 26}}, kWhite);
  king.Plot(20, 11, kInk);
  king.Plot(24, 11, kInk);
  king.Polygon({{15, 7}, {15, 1}, {18, 4}, {22, 0}, {26, 4}, {29, 1}, {29, 7}}, kGold);
  king.Plot(22, 3, kRed);
  king.Line(30, 24, 37, 27, kPurple);
  king.Line(30, 25, 37, 28, kPurple);
  Outline(king, kViolet);
  // Below the shoulders he thins out in lines, every third one missing and
  // then every other: he is not quite there.
  Canvas faded = BlankSprite(king.Width(), king.Height());
  for (int y = 0; y < king.Height(); ++y) {
    // Below the knees he is gone into the cloud.
    const bool shown = y < 22 || (y < 36 ? y % 3 != 0 : y < 46 && y % 2 == 0);
    for (int x = 0; x < king.Width() && shown; ++x) faded.Plot(x, y, king.At(x, y));
  }
  Glow(c, 45, 34, 24, kCream);
  Stamp(c, faded, 23, 6);
  // The bag of gold he holds out is real enough.
  Canvas bag = BlankSprite(16, 16);
  bag.Ellipse(8, 10, 7, 5.5, kBronze);
  bag.Ellipse(6, 9, 3, 2.5, kGold);
  bag.Polygon({{5, 1}, {11, 1}, {9, 5}, {7, 5}}, kBronze);
  bag.Rect(6, 4, 5, 1, kSoil);
  bag.Plot(5, 8, kCream);
  Outline(bag);
  Stamp(c, bag, 56, 28);
  for (const auto& p : {Point{62, 46}, Point{68, 51}, Point{58, 52}, Point{72, 42}})
    Coin(c, p.x, p.y);
  ShadeBank(c, kLabelTop, kNight, kViolet, 61);
}

void DrawTimeCastle(Canvas& c) {
  NightSky(c, c.Height(), 71);
  // The swirl of time turning: thin broken rings, each dash a little further
  // round than the one outside it.
  for (int i = 0; i < 4; ++i) {
    const double outer = 40 - 8 * i;
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) {
        const double d = std::hypot(x + 0.5 - 45, y + 0.5 - 26);
        if (d > outer || d < outer - 1.2) continue;
        const double turn = std::atan2(y + 0.5 - 26, x + 0.5 - 45) / (2 * std::numbers::pi);
        if (std::fmod(turn * 6 + 0.3 * i + 1, 1.0) < 0.55) c.Plot(x, y, i % 2 ? kAqua : kLilac);
      }
    }
  }
  // The castle stands on a floating rock.
  c.Polygon({{14, 48}, {76, 48}, {62, 56}, {50, 66}, {38, 58}, {24, 56}}, kSoil);
  c.Polygon({{14, 48}, {76, 48}, {70, 51}, {20, 51}}, kWood);
  c.Rect(14, 47, 62, 2, kGrass);
  Castle(c, 26, 48, kPebble, kStone, kPlum);
  // A great clock face on the keep, hands turning back.
  c.Disc(45, 26, 8, kGold);
  c.Disc(45, 26, 6.5, kWhite);
  for (int h = 0; h < 12; ++h) {
    const double a = 2 * std::numbers::pi * h / 12;
    c.Plot(static_cast<int>(45 + 5.5 * std::cos(a)), static_cast<int>(26 + 5.5 * std::sin(a)),
           kSlate);
  }
  c.Line(45, 26, 45, 21, kInk);
  c.Line(45, 26, 42, 28, kInk);
  c.Plot(45, 26, kRed);
  // Little gears drifting past.
  for (const auto& p : {Point{10, 14}, Point{80, 36}, Point{76, 10}}) {
    c.Ring(p.x, p.y, 3, 1.5, kCream);
    c.Plot(static_cast<int>(p.x), static_cast<int>(p.y) - 4, kCream);
    c.Plot(static_cast<int>(p.x), static_cast<int>(p.y) + 3, kCream);
    c.Plot(static_cast<int>(p.x) - 4, static_cast<int>(p.y), kCream);
    c.Plot(static_cast<int>(p.x) + 3, static_cast<int>(p.y), kCream);
  }
}

void DrawCompanion(Canvas& c) {
  GradientSky(c, 40, {kSkyDeep, kSky, kSkyPale});
  Cloud(c, 70, 10, 4, kWhite, kSkyPale);
  Hills(c, 38, 4, 44, 2.0, kSkyDeep);
  // A village green: plain grass, a worn path and a few flowers.
  c.Rect(0, 40, c.Width(), 27, kGrass);
  c.Rect(0, 40, c.Width(), 1, kLeaf);
  c.Polygon({{40, 40}, {50, 40}, {62, 67}, {28, 67}}, kSand);
  c.Polygon({{44, 40}, {46, 40}, {48, 67}, {40, 67}}, Paint(kWood, 4));
  for (const auto& p : {Point{8, 46}, Point{20, 50}, Point{76, 45}, Point{84, 52}}) {
    c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), kPink);
    c.Plot(static_cast<int>(p.x) + 1, static_cast<int>(p.y) + 1, kCream);
  }
  Stamp(c, HeroSprite(HeroPose::kStand), 14, 25);
  // The new friend: a cat-eared mage with a staff, waving.
  Canvas mage = BlankSprite(24, 32);
  mage.Polygon({{6, 18}, {16, 18}, {20, 31}, {2, 31}}, kLeaf);
  mage.Polygon({{10, 18}, {12, 18}, {13, 31}, {9, 31}}, kGrass);
  mage.Rect(4, 20, 2, 6, kLeaf);
  mage.Rect(16, 12, 2, 8, kLeaf);
  mage.Rect(16, 11, 2, 1, kSkin);
  mage.Disc(11, 13, 5, kSkin);
  mage.Polygon({{5, 13}, {6, 7}, {11, 6}, {16, 7}, {17, 13}, {15, 10}, {7, 10}}, kPink);
  mage.Polygon({{6, 9}, {6, 3}, {9, 7}}, kPink);
  mage.Polygon({{16, 9}, {16, 3}, {13, 7}}, kPink);
  mage.Plot(9, 14, kInk);
  mage.Plot(13, 14, kInk);
  mage.Plot(11, 16, kRose);
  mage.Rect(1, 8, 1, 22, kWood);
  mage.Disc(1.5, 7, 2, kAqua);
  Outline(mage);
  Stamp(c, mage, 50, 25);
  // A heart between them.
  c.Disc(42, 17, 3, kRed);
  c.Disc(47, 17, 3, kRed);
  c.Polygon({{39, 18}, {50, 18}, {44.5, 25}}, kRed);
  c.Plot(41, 16, kPink);
  Sparkles(c, {{36, 11, 1}, {54, 9, 1}}, kWhite);
  ShadeBank(c, kLabelTop, kMoss, kForest, 83);
}

void DrawNothing(Canvas& c) {
  // A still night by a pond: nothing stirs but a few fireflies, and the moon
  // lies in the water.
  NightSky(c, 42, 97);
  Crescent(c, 68, 13, 5, kCream);
  Hills(c, 42, 3, 52, 0.8, kNight);
  Hills(c, 46, 2, 34, 2.2, kInk);
  c.Rect(0, 47, c.Width(), 20, kInk);
  c.Ellipse(52, 54, 30, 5, kNight);
  c.Ellipse(52, 54, 26, 3, kDusk);
  // The moon's reflection, broken by ripples.
  for (int i = 0; i < 3; ++i) c.Rect(65 - i + 2 * (i % 2), 51 + 2 * i, 5 - i, 1, kCream);
  // Reeds at the water's edge.
  for (const int x : {22, 24, 27, 80, 83}) c.Line(x, 56, x + (x % 2), 46 + x % 4, kMoss);
  // A lone tree on the far bank.
  c.Rect(14, 36, 2, 10, kInk);
  c.Disc(15, 33, 5, kInk);
  c.Disc(12, 36, 3, kInk);
  // Fireflies.
  for (const auto& p : {Point{30, 40}, Point{38, 36}, Point{20, 50}}) {
    c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), kLeaf);
    c.Plot(static_cast<int>(p.x) + 1, static_cast<int>(p.y), Paint(kGold, 8));
  }
  ShadeBank(c, kLabelTop + 1, kInk, kNight, 97);
}

}  // namespace pelun3::pictures
