// The pictures of traps and finds: the trap, the ferocious trap, the full and
// the empty treasure chest, and a rare item.
#include <cmath>
#include <numbers>
#include <vector>

#include "pictures/figures.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

// A dungeon room lit by two torches, the stage for the chests.
void TreasureRoom(Canvas& c, Colour brick, Colour mortar) {
  DungeonHall(c, 44, brick, mortar);
  Torch(c, 12, 20);
  Torch(c, 76, 20);
  c.Ellipse(45, 56, 22, 4, kInk);
}

}  // namespace

void DrawTrap(Canvas& c) {
  // A forest path with a pitfall whose cover of sticks and leaves has just
  // given way, showing the stakes at the bottom.
  GradientSky(c, 40, {kForest, kGrass, kLeaf});
  for (int x = 2; x < c.Width(); x += 13) {
    c.Rect(x, 0, 4, 42, kSoil);
    c.Rect(x, 0, 1, 42, kWood);
    c.Disc(x + 2, 2, 8, Paint(kForest, 12));
  }
  c.Rect(0, 40, c.Width(), 27, kWood);
  c.Polygon({{30, 40}, {60, 40}, {80, 67}, {10, 67}}, kSand);
  c.Rect(0, 40, c.Width(), 1, kSoil);
  // The pit: a rim of loose earth, the far wall in the light, the near side
  // falling away into the dark.
  c.Ellipse(45, 45, 26, 8.5, kSoil);
  c.Ellipse(45, 45.5, 23, 7, kInk);
  c.Polygon(
      {{23, 44}, {30, 39.5}, {45, 38.5}, {60, 39.5}, {67, 44}, {60, 42}, {45, 41.5}, {30, 42}},
      kWood);
  for (int i = 0; i < 7; ++i) {
    const double x = 29 + 5.5 * i;
    const double base = 50 - (i % 3 == 1 ? 1 : 0);
    c.Polygon({{x - 1.5, base}, {x, base - 6}, {x + 1.5, base}}, kStone);
    c.Plot(static_cast<int>(x), static_cast<int>(base) - 5, kPebble);
  }
  // The broken cover: sticks still lying across one side, others falling in.
  c.Line(21, 43, 40, 40, kWood);
  c.Line(22, 45, 38, 44, kBronze);
  c.Line(52, 42, 58, 48, kBronze);
  c.Line(61, 41, 68, 46, kWood);
  for (const auto& [x, y] :
       {Point{26, 42}, Point{33, 43}, Point{63, 43}, Point{49, 46}, Point{41, 48}}) {
    c.Plot(static_cast<int>(x), static_cast<int>(y), kLeaf);
    c.Plot(static_cast<int>(x) + 1, static_cast<int>(y), kGrass);
  }
  // Leaves still drifting down into it.
  for (const auto& [x, y] : {Point{40, 34}, Point{52, 30}, Point{46, 38}}) {
    c.Rect(static_cast<int>(x), static_cast<int>(y), 2, 1, kLeaf);
    c.Plot(static_cast<int>(x) + 1, static_cast<int>(y) + 1, kForest);
  }
  // A warning the hero noticed too late.
  c.Rect(76, 26, 2, 20, kSoil);
  c.Polygon({{70, 26}, {77, 16}, {84, 26}}, kGold);
  c.Polygon({{72, 25}, {77, 18}, {82, 25}}, kBronze);
  c.Rect(76, 19, 2, 4, kInk);
  c.Rect(76, 24, 2, 1, kInk);
  // Ferns in the shade at the edge of the path.
  ShadeBank(c, kLabelTop - 1, kMoss, kForest, 21);
  for (const int x : {6, 20, 66, 84}) {
    for (int leaf = 0; leaf < 4; ++leaf)
      c.Line(x, 66, x - 6 + 4 * leaf, 52 - (leaf % 2) * 2, kMoss);
  }
}

void DrawHardTrap(Canvas& c) {
  DungeonHall(c, 46, kBlood, kInk);
  // A giant crescent blade swinging over a floor of spikes.
  const double pivot_x = 52;
  const double hub_x = 38;
  const double hub_y = 24;
  c.Line(int(pivot_x), 0, int(hub_x), int(hub_y), kPebble);
  c.Line(int(pivot_x) + 1, 0, int(hub_x) + 1, int(hub_y), kStone);
  std::vector<Point> blade;
  for (int i = 0; i <= 12; ++i) {
    const double a = std::numbers::pi * (0.05 + 0.9 * i / 12);
    blade.push_back({hub_x + 15 * std::cos(a), hub_y + 3 + 13 * std::sin(a)});
  }
  for (int i = 12; i >= 0; --i) {
    const double a = std::numbers::pi * (0.15 + 0.7 * i / 12);
    blade.push_back({hub_x + 10 * std::cos(a), hub_y + 3 + 6 * std::sin(a)});
  }
  c.Polygon(blade, kPebble);
  for (int i = 0; i < 12; ++i) {
    c.Line(int(blade[i].x), int(blade[i].y), int(blade[i + 1].x), int(blade[i + 1].y), kWhite);
  }
  c.Disc(hub_x, hub_y + 1, 2.5, kSlate);
  for (int i = 0; i < 3; ++i) c.Line(58 + 4 * i, 28 - 2 * i, 60 + 4 * i, 40 - i, Paint(kWhite, 8));
  for (int x = 1; x < c.Width(); x += 6) {
    c.Polygon({{double(x), 56}, {x + 2.5, 45}, {x + 5.0, 56}}, kPebble);
    c.Polygon({{double(x), 56}, {x + 2.5, 45}, {x + 2.5, 56}}, kWhite);
  }
  c.Rect(0, 55, c.Width(), 12, kSlate);
  // The gaps between the front flagstones, and blood on one of them.
  for (int x = 4; x < c.Width(); x += 14) c.Line(x, 56, x - 4, 66, kInk);
  c.Rect(0, 55, c.Width(), 1, kStone);
  c.Ellipse(24, 61, 4, 1.5, kBlood);
  // Arrow slits with arrows flying out.
  for (const int y : {12, 22}) {
    c.Rect(84, y, 3, 5, kInk);
    c.Line(66, y + 2, 80, y + 2, kWood);
    c.Polygon({{64, y + 2.5}, {67, y + 0.5}, {67, y + 4.5}}, kPebble);
  }
  c.Rect(4, 10, 3, 5, kInk);
}

void DrawTreasure(Canvas& c) {
  TreasureRoom(c, kStone, kSlate);
  Glow(c, 45, 39, 16, kGold);
  Stamp(c, ChestSprite(true), 32, 35);
  Sparkles(c, {{30, 27, 3}, {60, 25, 2}, {45, 21, 2}, {24, 41, 1}, {68, 43, 1}}, kCream);
}

void DrawEmptyChest(Canvas& c) {
  TreasureRoom(c, kSlate, kInk);
  // A big chest, its lid thrown back, seen from above the rim so that the
  // bare boards of its bottom show: nothing in it but a cobweb.
  Canvas chest = BlankSprite(44, 34);
  chest.Polygon({{6, 0}, {38, 0}, {42, 10}, {2, 10}}, kWood);
  chest.Polygon({{9, 2}, {35, 2}, {38, 9}, {6, 9}}, kSoil);
  chest.Rect(6, 0, 32, 1, kSand);
  chest.Rect(20, 1, 4, 2, kGold);
  chest.Polygon({{2, 10}, {42, 10}, {40, 18}, {4, 18}}, kBronze);
  chest.Polygon({{4, 11}, {40, 11}, {38, 17}, {6, 17}}, kInk);
  chest.Polygon({{7, 14}, {37, 14}, {36, 17}, {8, 17}}, kSoil);
  for (int x = 12; x < 36; x += 6) chest.Line(x, 14, x - 1, 17, kInk);
  chest.Line(30, 11, 36, 16, kPebble);
  chest.Line(33, 11, 33, 16, kPebble);
  chest.Line(30, 14, 37, 13, kPebble);
  chest.Rect(2, 18, 40, 15, kWood);
  chest.Rect(2, 18, 40, 1, kSand);
  chest.Rect(2, 25, 40, 1, kSoil);
  chest.Rect(5, 18, 3, 15, kBronze);
  chest.Rect(36, 18, 3, 15, kBronze);
  chest.Rect(19, 20, 6, 7, kGold);
  chest.Rect(21, 23, 2, 2, kInk);
  Outline(chest);
  Stamp(c, chest, 23, 22);
  // A cobweb in the corner of the room and a moth fluttering out of the box.
  for (int i = 0; i < 5; ++i) c.Line(0, 0, 14 - 3 * i, 3 * i, kPebble);
  for (int r = 4; r <= 12; r += 4) {
    for (int i = 0; i < 5; ++i) c.Plot(r - (r * i) / 5, (r * i) / 5, kWhite);
  }
  c.Polygon({{52, 14}, {56, 11}, {56, 17}}, kPebble);
  c.Polygon({{60, 14}, {56, 11}, {56, 17}}, kStone);
  c.Plot(56, 14, kInk);
  for (int i = 0; i < 4; ++i) c.Plot(50 - 2 * i, 17 + 2 * i, Paint(kPebble, 8));
}

void DrawRareItem(Canvas& c) {
  // A vault lit only by the jewel: the light fades to black toward the floor.
  c.VerticalGradient(0, c.Height(), {kViolet, kPurple, kViolet, kInk});
  Rays(c, 45, 24, 16, kLilac, 4);
  Glow(c, 45, 24, 22, kAqua);
  c.Rect(0, 52, c.Width(), 15, kInk);
  c.Ellipse(45, 53, 30, 3, kViolet);
  // A pedestal holding a cut jewel.
  c.Rect(33, 38, 24, 4, kPebble);
  c.Rect(36, 42, 18, 8, kStone);
  c.Rect(36, 42, 3, 8, kPebble);
  c.Rect(31, 50, 28, 3, kPebble);
  c.Rect(31, 52, 28, 1, kSlate);
  c.Polygon({{37, 18}, {45, 10}, {53, 18}, {45, 36}}, kDeepSea);
  c.Polygon({{37, 18}, {45, 10}, {45, 36}}, kAqua);
  c.Polygon({{40, 18}, {45, 12}, {45, 18}}, kFoam);
  c.Line(37, 18, 53, 18, kFoam);
  c.Plot(42, 15, kWhite);
  Sparkle(c, 56, 12, 3, kWhite);
  Sparkle(c, 32, 30, 2, kFoam);
  Sparkle(c, 62, 32, 1, kWhite);
  // Its light catches a few coins strewn on the dark floor.
  for (const auto& [x, y] : {Point{20, 58}, Point{26, 62}, Point{14, 63}})
    c.Ellipse(x, y, 1.5, 1, kBronze);
}

}  // namespace pelun3::pictures
