// The title picture and the pictures of the commands: the start of a run, the
// shop and the training.
#include "pictures/figures.h"
#include "pictures/pixel_font.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

void CentredText(Canvas& c, int y, std::string_view text, Colour colour, int scale) {
  const Canvas sprite = OutlinedText(text, colour, scale);
  Stamp(c, sprite, (c.Width() - sprite.Width()) / 2, y);
}

// A far castle on the skyline, lit windows and a flag.
void SkylineCastle(Canvas& c, int x, int base, Colour stone) {
  c.Rect(x, base - 8, 14, 8, stone);
  c.Rect(x - 2, base - 13, 4, 13, stone);
  c.Rect(x + 12, base - 13, 4, 13, stone);
  c.Rect(x + 5, base - 16, 5, 16, stone);
  c.Polygon({{x + 4.0, base - 16.0}, {x + 7.5, base - 21.0}, {x + 11.0, base - 16.0}}, stone);
  c.Line(x + 7, base - 21, x + 7, base - 24, stone);
  c.Rect(x + 8, base - 24, 3, 2, kRed);
  for (int i = 0; i < 3; ++i) c.Plot(x + 3 + 4 * i, base - 5, kGold);
  c.Plot(x + 7, base - 11, kGold);
}

// The big gold 3 of the title: two open rings stacked, bright on their upper
// edges and bronze below the middle.
Canvas GoldenThree() {
  Canvas sprite = BlankSprite(26, 38);
  const auto in_ring = [](double dx, double dy, double outer, double inner) {
    const double d = dx * dx + dy * dy;
    return d <= outer * outer && d >= inner * inner;
  };
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      const double dx = x + 0.5 - 12;
      const bool upper = in_ring(dx, y + 0.5 - 10, 9, 4.5) && !(dx < 0 && y > 9);
      const bool lower = in_ring(dx, y + 0.5 - 26, 10, 5) && !(dx < 0 && y < 26);
      if (upper || lower) sprite.Plot(x, y, kGold);
    }
  }
  Outline(sprite);
  for (int y = sprite.Height() - 1; y > 0; --y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      if (!(sprite.At(x, y) == kGold)) continue;
      if (sprite.At(x, y - 1) == kInk) {
        sprite.Plot(x, y, kCream);
      } else if (y > 26) {
        sprite.Plot(x, y, kBronze);
      }
    }
  }
  return sprite;
}

}  // namespace

void DrawTitle(Canvas& c) {
  NightSky(c, 62, 7);
  Crescent(c, 14, 32, 6, kCream);
  Hills(c, 58, 7, 70, 0.4, kDusk);
  SkylineCastle(c, 40, 57, kNight);
  Hills(c, 70, 5, 55, 2.1, kNight);
  // The hero's hill, lit by the moon on its crest.
  c.Ellipse(26, 86, 40, 14, kForest);
  c.Ellipse(26, 86, 39, 13, Paint(kGrass, 5));
  c.Rect(0, 80, c.Width(), 5, kForest);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 15, 43);
  Sparkle(c, 30, 42, 3, kCream);

  CentredText(c, 5, "PELUN PELUN", kCream, 1);
  CentredText(c, 15, "POLKA MORUKA", kPink, 1);
  Glow(c, 81, 48, 18, kGold);
  Stamp(c, GoldenThree(), 68, 28);
  Sparkles(c, {{92, 32, 2}, {66, 62, 1}, {60, 36, 1}}, kWhite);
}

void DrawStart(Canvas& c) {
  c.VerticalGradient(0, 40, {kPlum, kRose, kEmber, kCream});
  Sun(c, 45, 40, 7);
  Cloud(c, 16, 12, 4, kPink);
  Cloud(c, 74, 18, 3, kPink);
  Hills(c, 40, 3, 40, 0.0, kPlum);
  Meadow(c, 42, 11);
  // The road runs from the hero's feet to the sun.
  c.Polygon({{42, 42}, {48, 42}, {72, 67}, {18, 67}}, kSand);
  c.Polygon({{44, 42}, {46, 42}, {50, 67}, {40, 67}}, Paint(kCream, 6));
  // A signpost by the road.
  c.Rect(67, 40, 2, 18, kSoil);
  c.Polygon({{60, 41}, {76, 41}, {79, 44}, {76, 47}, {60, 47}}, kWood);
  c.Rect(62, 43, 12, 1, kSoil);
  Stamp(c, HeroSprite(HeroPose::kStand), 20, 33);
  Birds(c, 58, 8, 3, kNight);
  LabelShade(c);
}

void DrawStore(Canvas& c) {
  // Plank wall, shelves of goods, the counter in front.
  c.Rect(0, 0, c.Width(), c.Height(), kWood);
  for (int x = 0; x < c.Width(); x += 7) c.Rect(x, 0, 1, c.Height(), kSoil);
  c.Rect(0, 0, c.Width(), 6, Paint(kSoil, 8));
  const Colour bottles[] = {kRed, kAqua, kLeaf, kPurple, kGold, kPink};
  for (int shelf = 0; shelf < 2; ++shelf) {
    const int y = 20 + shelf * 14;
    c.Rect(0, y, c.Width(), 2, kSoil);
    c.Rect(0, y, c.Width(), 1, kSand);
    for (int i = 0; i < 11; ++i) {
      const int x = 3 + i * 8 + shelf * 3;
      if (x > 30 && x < 58) continue;  // the shopkeeper stands here
      const Colour glass = bottles[(i + shelf * 2) % 6];
      c.Rect(x, y - 6, 4, 6, glass);
      c.Rect(x + 1, y - 8, 2, 2, kPebble);
      c.Plot(x, y - 5, kWhite);
    }
  }
  // The shopkeeper: round, moustached, a green cap.
  c.Ellipse(45, 44, 12, 10, kLeaf);
  c.Ellipse(45, 46, 9, 7, Paint(kGrass, 8));
  c.Disc(45, 27, 8, kSkin);
  c.Ellipse(45, 20, 8.5, 3.5, kGrass);
  c.Rect(36, 21, 19, 2, kForest);
  c.Rect(41, 25, 2, 2, kInk);
  c.Rect(48, 25, 2, 2, kInk);
  c.Ellipse(39.5, 30, 2, 1.2, kPink);
  c.Ellipse(51.5, 30, 2, 1.2, kPink);
  c.Polygon({{38, 31}, {45, 29}, {52, 31}, {49, 33}, {45, 31}, {41, 33}}, kSoil);
  c.Rect(43, 33, 4, 1, kBlood);
  // The counter, with coins and a sign.
  c.Rect(0, 50, c.Width(), 17, kSoil);
  c.Rect(0, 50, c.Width(), 2, kSand);
  c.Rect(0, 52, c.Width(), 1, kBronze);
  for (int i = 0; i < 4; ++i) c.Ellipse(60 + 3 * i, 49 - i % 2, 2, 1, kGold);
  c.Rect(4, 4, 30, 11, kSoil);
  c.Rect(5, 5, 28, 9, kBronze);
  DrawText(c, 8, 6, "SHOP", kCream);
  LabelShade(c);
}

void DrawTraining(Canvas& c) {
  DaySky(c, 36);
  Hills(c, 34, 5, 50, 1.0, kSkyDeep);
  Cloud(c, 16, 10, 4, kWhite);
  // A dojo fence behind the yard.
  c.Rect(0, 30, c.Width(), 12, kWood);
  for (int x = 0; x < c.Width(); x += 5) c.Rect(x, 30, 1, 12, kSoil);
  c.Rect(0, 30, c.Width(), 1, kSand);
  c.Rect(0, 42, c.Width(), 25, kSand);
  c.Rect(0, 42, c.Width(), 1, kWood);
  c.Rect(0, 55, c.Width(), 12, Paint(kWood, 4));
  // A drum on its stand beats the time of the training.
  c.Rect(74, 44, 2, 12, kSoil);
  c.Rect(86, 44, 2, 12, kSoil);
  c.Ellipse(81, 40, 8, 7, kRed);
  c.Ellipse(81, 40, 8, 7, Paint(kBlood, 6));
  c.Rect(73, 36, 17, 1, kGold);
  c.Rect(73, 44, 17, 1, kGold);
  c.Ellipse(81, 40, 2.5, 6.5, kCream);
  // The training post: a straw-wrapped body with rope bands and a cross-bar.
  Canvas dummy = BlankSprite(24, 40);
  dummy.Rect(11, 20, 3, 20, kWood);
  dummy.Rect(1, 15, 22, 3, kWood);
  dummy.Ellipse(12.5, 22, 6, 9, kSand);
  dummy.Ellipse(11, 20, 3, 6, Paint(kCream, 8));
  dummy.Rect(6, 17, 13, 1, kBronze);
  dummy.Rect(6, 26, 13, 1, kBronze);
  dummy.Disc(12.5, 7, 6, kSand);
  dummy.Disc(11, 5.5, 3, Paint(kCream, 8));
  dummy.Line(9, 5, 11, 7, kSoil);
  dummy.Line(11, 5, 9, 7, kSoil);
  dummy.Line(14, 5, 16, 7, kSoil);
  dummy.Line(16, 5, 14, 7, kSoil);
  dummy.Rect(10, 10, 5, 1, kSoil);
  Outline(dummy);
  Stamp(c, dummy, 44, 22);
  // The blow lands: a burst and speed lines.
  Sparkle(c, 46, 34, 4, kWhite);
  Sparkle(c, 46, 34, 2, kGold);
  for (int i = 0; i < 3; ++i) c.Line(36, 25 + 4 * i, 41, 27 + 3 * i, kWhite);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 16, 30);
  // Drops of sweat.
  c.Plot(23, 41, kAqua);
  c.Plot(22, 42, kFoam);
  LabelShade(c);
}

}  // namespace pelun3::pictures
