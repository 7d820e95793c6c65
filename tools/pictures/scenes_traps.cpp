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
  c.Ellipse(45, 60, 20, 4, Paint(kInk, 10));
}

}  // namespace

void DrawTrap(Canvas& c) {
  // A forest path with an open jaw trap waiting on it.
  c.VerticalGradient(0, 40, {kForest, kGrass, kLeaf});
  for (int x = 2; x < c.Width(); x += 13) {
    c.Rect(x, 0, 4, 42, kSoil);
    c.Rect(x, 0, 1, 42, kWood);
    c.Disc(x + 2, 2, 8, Paint(kForest, 12));
  }
  c.Rect(0, 40, c.Width(), 27, kWood);
  c.Polygon({{30, 40}, {60, 40}, {80, 67}, {10, 67}}, kSand);
  c.Rect(0, 40, c.Width(), 1, kSoil);
  Canvas trap = BlankSprite(62, 30);
  // Teeth stand up all round the steel ring; the trigger plate lies inside.
  const auto teeth = [&trap](double y, double lean, Colour colour) {
    for (int i = 0; i < 11; ++i) {
      const double a = std::numbers::pi * (i + 0.5) / 11;
      const double x = 31 - 25 * std::cos(a);
      const double ty = y + lean * std::sin(a);
      trap.Polygon({{x - 2, ty + 2}, {x, ty - 8}, {x + 2, ty + 2}}, colour);
    }
  };
  teeth(17, -4, kWhite);
  trap.Ellipse(31, 20, 28, 8, kStone);
  trap.Ellipse(31, 19.5, 22, 5.5, kSlate);
  trap.Ellipse(31, 19.5, 8, 2.5, kBronze);
  teeth(24, 4, kPebble);
  trap.Rect(4, 22, 54, 1, kPebble);
  Outline(trap);
  Stamp(c, trap, 14, 32);
  // The chain runs to a stake in the ground.
  for (int i = 0; i < 4; ++i) c.Ellipse(74 + 3 * i, 56 + i, 1.5, 1, kStone);
  c.Rect(86, 53, 2, 7, kSoil);
  c.Plot(60, 48, kLeaf);
  c.Plot(61, 47, kLeaf);
  LabelShade(c);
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
    c.Polygon({{double(x), 60}, {x + 2.5, 48}, {x + 5.0, 60}}, kPebble);
    c.Polygon({{double(x), 60}, {x + 2.5, 48}, {x + 2.5, 60}}, kWhite);
  }
  c.Rect(0, 59, c.Width(), 8, kSlate);
  // Arrow slits with arrows flying out.
  for (const int y : {12, 22}) {
    c.Rect(84, y, 3, 5, kInk);
    c.Line(66, y + 2, 80, y + 2, kWood);
    c.Polygon({{64, y + 2.5}, {67, y + 0.5}, {67, y + 4.5}}, kPebble);
  }
  c.Rect(4, 10, 3, 5, kInk);
  LabelShade(c);
}

void DrawTreasure(Canvas& c) {
  TreasureRoom(c, kStone, kSlate);
  Glow(c, 45, 42, 16, kGold);
  Stamp(c, ChestSprite(true), 32, 38);
  Sparkles(c, {{30, 30, 3}, {60, 28, 2}, {45, 24, 2}, {24, 44, 1}, {68, 46, 1}}, kCream);
  LabelShade(c);
}

void DrawEmptyChest(Canvas& c) {
  TreasureRoom(c, kSlate, kInk);
  Stamp(c, ChestSprite(false), 32, 38);
  // A cobweb in the corner and a fly buzzing over the empty box.
  for (int i = 0; i < 5; ++i) c.Line(0, 0, 14 - 3 * i, 3 * i, kPebble);
  for (int r = 4; r <= 12; r += 4) {
    for (int i = 0; i < 5; ++i) c.Plot(r - (r * i) / 5, (r * i) / 5, kWhite);
  }
  c.Plot(52, 30, kInk);
  c.Plot(51, 29, kPebble);
  c.Plot(53, 29, kPebble);
  c.Line(46, 33, 50, 31, Paint(kPebble, 8));
  LabelShade(c);
}

void DrawRareItem(Canvas& c) {
  c.VerticalGradient(0, c.Height(), {kInk, kViolet, kPurple});
  Rays(c, 45, 26, 16, kLilac, 4);
  Glow(c, 45, 26, 22, kAqua);
  // A pedestal holding a cut jewel.
  c.Rect(33, 44, 24, 4, kPebble);
  c.Rect(36, 48, 18, 10, kStone);
  c.Rect(36, 48, 3, 10, kPebble);
  c.Rect(31, 58, 28, 4, kPebble);
  c.Rect(31, 61, 28, 1, kSlate);
  c.Polygon({{37, 22}, {45, 14}, {53, 22}, {45, 40}}, kDeepSea);
  c.Polygon({{37, 22}, {45, 14}, {45, 40}}, kAqua);
  c.Polygon({{40, 22}, {45, 16}, {45, 22}}, kFoam);
  c.Line(37, 22, 53, 22, kFoam);
  c.Plot(42, 19, kWhite);
  Sparkle(c, 56, 16, 3, kWhite);
  Sparkle(c, 32, 34, 2, kFoam);
  Sparkle(c, 62, 36, 1, kWhite);
  LabelShade(c);
}

}  // namespace pelun3::pictures
