// The title picture and the pictures of the commands: the start of a run, the
// shop and the training.
#include <utility>
#include <vector>

#include "pictures/figures.h"
#include "pictures/pixel_font.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

// A title line, outlined, centred across the picture at y.
struct TitleLine {
  TitleLine(const Canvas& target, int top, std::string_view text, Colour colour)
      : sprite(OutlinedText(text, colour)), x((target.Width() - sprite.Width()) / 2), y(top) {}
  Canvas sprite;
  int x;
  int y;
};

// Takes out of a layer of stars every star that comes within a pixel of a
// sprite stamped at x, y, whole (its 8-connected pixels), so that none shines
// from inside or beside a letter and none is left cut in half.
void EraseStarsNear(Canvas& stars, const Canvas& sprite, int x, int y) {
  std::vector<std::pair<int, int>> open;
  for (int row = y - 1; row <= y + sprite.Height(); ++row) {
    for (int column = x - 1; column <= x + sprite.Width(); ++column) open.emplace_back(column, row);
  }
  while (!open.empty()) {
    const auto [column, row] = open.back();
    open.pop_back();
    if (column < 0 || row < 0 || column >= stars.Width() || row >= stars.Height()) continue;
    if (stars.At(column, row) == kSpriteKey) continue;
    stars.Plot(column, row, kSpriteKey);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) open.emplace_back(column + dx, row + dy);
    }
  }
}

// A far castle on the skyline: dark stone against the dusk, lit on the side
// that faces the moon, with battlements, lit windows and a flag.
void SkylineCastle(Canvas& c, int x, int base) {
  const Colour stone = kInk;
  const Colour moonlit = kSlate;
  c.Rect(x, base - 8, 14, 8, stone);
  c.Rect(x - 2, base - 13, 4, 13, stone);
  c.Rect(x + 12, base - 13, 4, 13, stone);
  c.Rect(x + 5, base - 16, 5, 16, stone);
  c.Polygon({{x + 4.0, base - 16.0}, {x + 7.5, base - 21.0}, {x + 11.0, base - 16.0}}, stone);
  for (const int merlon : {x - 2, x + 1, x + 12, x + 15}) c.Plot(merlon, base - 14, stone);
  for (const int merlon : {x + 1, x + 3, x + 11}) c.Plot(merlon, base - 9, stone);
  c.Rect(x - 2, base - 14, 1, 14, moonlit);
  c.Rect(x + 5, base - 16, 1, 16, moonlit);
  c.Rect(x + 12, base - 14, 1, 14, moonlit);
  c.Line(x + 4, base - 16, x + 7, base - 20, moonlit);
  for (int i = 0; i < 3; ++i) c.Rect(x + 2 + 4 * i, base - 6, 1, 2, kGold);
  c.Rect(x + 7, base - 12, 1, 2, kGold);
  c.Rect(x - 1, base - 10, 1, 2, kGold);
  c.Rect(x + 14, base - 10, 1, 2, kGold);
  c.Line(x + 7, base - 21, x + 7, base - 24, kPebble);
  c.Rect(x + 8, base - 24, 3, 2, kRed);
}

// The big gold 3 of the title: two open rings stacked, bright on their upper
// edges and bronze below the middle.
Canvas GoldenThree() {
  Canvas sprite = BlankSprite(22, 32);
  const auto in_ring = [](double dx, double dy, double outer, double inner) {
    const double d = dx * dx + dy * dy;
    return d <= outer * outer && d >= inner * inner;
  };
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      const double dx = x + 0.5 - 10;
      const bool upper = in_ring(dx, y + 0.5 - 8.5, 7.5, 3.6) && !(dx < 0 && y > 8);
      const bool lower = in_ring(dx, y + 0.5 - 22, 8.5, 4.2) && !(dx < 0 && y < 22);
      if (upper || lower) sprite.Plot(x, y, kGold);
    }
  }
  Outline(sprite);
  for (int y = sprite.Height() - 1; y > 0; --y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      if (!(sprite.At(x, y) == kGold)) continue;
      if (sprite.At(x, y - 1) == kInk) {
        sprite.Plot(x, y, kCream);
      } else if (y > 22) {
        sprite.Plot(x, y, kBronze);
      }
    }
  }
  return sprite;
}

}  // namespace

void DrawTitle(Canvas& c) {
  const TitleLine top_line(c, 3, "PELUN PELUN", kCream);
  const TitleLine bottom_line(c, 12, "POLKA MORUKA", kPink);
  // Stars everywhere but in and beside the letters and the 3.
  StarlessNightSky(c, 52);
  Canvas stars = BlankSprite(c.Width(), c.Height());
  NightStars(stars, 52, 7);
  const Canvas three = GoldenThree();
  EraseStarsNear(stars, top_line.sprite, top_line.x, top_line.y);
  EraseStarsNear(stars, bottom_line.sprite, bottom_line.x, bottom_line.y);
  EraseStarsNear(stars, three, 59, 24);
  Stamp(c, stars, 0, 0);
  Crescent(c, 11, 27, 5, kCream);
  Hills(c, 48, 6, 60, 0.4, kDusk);
  SkylineCastle(c, 35, 47);
  Hills(c, 57, 4, 48, 2.1, kNight);
  // The hero's hill, lit by the moon on its crest.
  c.Ellipse(22, 70, 34, 11, kForest);
  c.Ellipse(20, 71, 26, 8, kGrass);
  c.Rect(0, 64, c.Width(), 3, kForest);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 12, 31);
  Sparkle(c, 26, 30, 3, kCream);

  Stamp(c, top_line.sprite, top_line.x, top_line.y);
  Stamp(c, bottom_line.sprite, bottom_line.x, bottom_line.y);
  Stamp(c, three, 59, 24);
  Sparkles(c, {{84, 28, 2}, {56, 56, 1}, {52, 30, 1}}, kWhite);
}

void DrawStart(Canvas& c) {
  GradientSky(c, 40, {kPlum, kRose, kEmber, kCream});
  Sun(c, 45, 40, 7);
  Cloud(c, 16, 12, 4, kPink, kRose);
  Cloud(c, 74, 18, 3, kPink, kRose);
  Hills(c, 40, 3, 40, 0.0, kPlum);
  Meadow(c, 42, 11);
  // The road runs from the hero's feet to the sun.
  c.Polygon({{42, 42}, {48, 42}, {72, 67}, {18, 67}}, kSand);
  c.Polygon({{44, 42}, {46, 42}, {50, 67}, {40, 67}}, Paint(kCream, 6));
  // A signpost by the road.
  c.Rect(67, 38, 2, 17, kSoil);
  c.Polygon({{60, 39}, {76, 39}, {79, 42}, {76, 45}, {60, 45}}, kWood);
  c.Rect(62, 41, 12, 1, kSoil);
  // The evening shadow of the hedge behind us falls across the near road.
  ShadeBank(c, kLabelTop - 1, kMoss, kForest, 11);
  c.Polygon({{30.5, 56}, {56.5, 56}, {64.5, 67}, {22.5, 67}}, kSoil);
  c.Polygon({{42.5, 56}, {44, 56}, {45, 67}, {41.5, 67}}, kWood);
  Stamp(c, HeroSprite(HeroPose::kStand), 20, 31);
  Birds(c, 58, 8, 3, kNight);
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
}

void DrawTraining(Canvas& c) {
  DaySky(c, 36);
  Hills(c, 34, 5, 50, 1.0, kSkyDeep);
  Cloud(c, 16, 10, 4, kWhite, kSkyPale);
  // A dojo fence behind the yard.
  c.Rect(0, 30, c.Width(), 12, kWood);
  for (int x = 0; x < c.Width(); x += 5) c.Rect(x, 30, 1, 12, kSoil);
  c.Rect(0, 30, c.Width(), 1, kSand);
  c.Rect(0, 42, c.Width(), 25, kSand);
  c.Rect(0, 42, c.Width(), 1, kWood);
  // Raked lines in the sand of the yard.
  for (int y = 45; y < 56; y += 3) c.Rect(0, y, c.Width(), 1, Paint(kWood, 6));
  // The edge of the dojo's veranda, where we watch from, in its shade.
  c.Rect(0, 56, c.Width(), 11, kSoil);
  c.Rect(0, 56, c.Width(), 1, kWood);
  for (int y = 59; y < c.Height(); y += 3) c.Rect(0, y, c.Width(), 1, kInk);
  for (int x = 11; x < c.Width(); x += 23) c.Rect(x, 57, 1, 10, kInk);
  // A drum on its stand beats the time of the training.
  c.Rect(74, 42, 2, 12, kSoil);
  c.Rect(86, 42, 2, 12, kSoil);
  c.Ellipse(81, 38, 8, 7, kRed);
  c.Ellipse(81, 38, 8, 7, Paint(kBlood, 6));
  c.Rect(73, 34, 17, 1, kGold);
  c.Rect(73, 42, 17, 1, kGold);
  c.Ellipse(81, 38, 2.5, 6.5, kCream);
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
  Stamp(c, dummy, 44, 15);
  // The blow lands: a burst and speed lines.
  Sparkle(c, 46, 27, 4, kWhite);
  Sparkle(c, 46, 27, 2, kGold);
  for (int i = 0; i < 3; ++i) c.Line(36, 18 + 4 * i, 41, 20 + 3 * i, kWhite);
  Stamp(c, HeroSprite(HeroPose::kSwordUp), 16, 24);
  // Drops of sweat.
  c.Plot(23, 35, kAqua);
  c.Plot(22, 36, kFoam);
}

}  // namespace pelun3::pictures
