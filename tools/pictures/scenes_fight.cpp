// The pictures of the fight group: the common enemy, the rare one, the witch,
// the boss of a shrine, the EXTRA enemy, and the nightfall that ends a day.
#include "pictures/figures.h"
#include "pictures/scenery.h"
#include "pictures/scenes.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

void Tree(Canvas& c, int x, int base, double size) {
  c.Rect(x - 1, base - static_cast<int>(size), 3, static_cast<int>(size), kSoil);
  c.Disc(x + 0.5, base - size * 1.4, size * 0.8, kForest);
  c.Disc(x - 1.0, base - size * 1.6, size * 0.45, Paint(kGrass, 8));
}

}  // namespace

void DrawEnemy(Canvas& c) {
  DaySky(c, 38);
  Cloud(c, 20, 10, 4, kWhite, kSkyPale);
  Hills(c, 36, 4, 45, 0.7, kSkyDeep);
  Tree(c, 10, 40, 6);
  Tree(c, 80, 39, 5);
  Meadow(c, 38, 3);
  c.Ellipse(45, 53, 16, 3, kForest);
  Stamp(c, BlobSprite({kViolet, kPurple, kLilac}), 30, 30);
  c.Line(20, 26, 24, 29, kWhite);
  c.Line(70, 26, 66, 29, kWhite);
  ShadeBank(c, kLabelTop, kMoss, kForest, 3);
}

void DrawRareEnemy(Canvas& c) {
  // A desert at noon: a pale, banded sky and dunes in long shadows.
  GradientSky(c, 36, {kSkyDeep, kSky, kSkyPale, kCream});
  Sun(c, 76, 8, 4);
  Hills(c, 36, 3, 30, 1.4, kSand);
  c.Rect(0, 38, c.Width(), 29, kSand);
  Hills(c, 50, 3, 44, 0.5, kWood);
  // A shining golden blob running off to the right, speed lines behind it.
  for (int i = 0; i < 5; ++i) c.Rect(4 + 3 * (i % 2), 34 + 3 * i, 24 - 4 * (i % 3), 1, kWhite);
  const Canvas blob = BlobSprite({kBronze, kGold, kCream});
  Stamp(c, blob, 36, 29);
  Sparkle(c, 40, 26, 3, kWhite);
  Sparkle(c, 70, 32, 2, kCream);
  c.Disc(34, 52, 2, kSand);
  c.Disc(30, 50, 1.5, kCream);
  // The shadow side of the near dune.
  ShadeBank(c, kLabelTop - 1, kSoil, kBronze, 9);
}

void DrawWitch(Canvas& c) {
  GradientSky(c, 50, {kInk, kNight, kPlum});
  NightStars(c, 50, 23);
  // The moon's halo in two rings of violet light.
  c.Disc(40, 28, 24, kViolet);
  c.Disc(40, 28, 21.5, kPurple);
  c.Disc(40, 28, 19, kCream);
  // The moon's seas, low on its face where she does not cross it.
  c.Ellipse(30, 38, 3.5, 2.5, kSand);
  c.Ellipse(47, 41, 3, 2, kSand);
  c.Disc(53, 30, 1.5, kSand);
  Hills(c, 56, 4, 40, 0.3, kInk);
  // The witch on her broom, crossing the moon. Drawn facing right: she holds
  // the handle out in front, and the bristles trail behind her.
  Canvas witch = BlankSprite(46, 30);
  witch.Line(10, 23, 44, 17, kWood);
  witch.Line(10, 24, 44, 18, kSoil);
  witch.Polygon({{12, 19}, {2, 16}, {1, 29}, {12, 25}}, kSand);
  witch.Line(10, 20, 3, 18, kBronze);
  witch.Line(10, 24, 3, 27, kBronze);
  witch.Polygon({{18, 22}, {22, 10}, {30, 10}, {34, 22}}, kPurple);
  witch.Polygon({{22, 10}, {26, 12}, {24, 22}, {20, 22}}, kViolet);
  witch.Rect(20, 21, 6, 3, kInk);
  witch.Disc(26, 8, 3.5, kLeaf);
  witch.Plot(27, 7, kInk);
  witch.Plot(29, 9, kForest);
  witch.Polygon({{18, 5}, {34, 5}, {25, -6}}, kInk);
  witch.Rect(16, 4, 20, 2, kInk);
  witch.Rect(21, 3, 9, 1, kGold);
  witch.Polygon({{21, 4}, {15, 14}, {19, 12}, {22, 8}}, kRose);
  witch.Rect(30, 13, 5, 2, kLeaf);
  Outline(witch);
  // Mirrored, she flies to the left, her hair and the bristles streaming out
  // behind her to the right.
  Stamp(c, Mirrored(witch), 22, 14);
  // A bat, and sparkles in her wake.
  c.Polygon({{70, 10}, {74, 12}, {76, 10}, {78, 12}, {82, 10}, {78, 15}, {74, 15}}, kInk);
  Sparkle(c, 58, 22, 2, kCream);
  Sparkle(c, 72, 28, 1, kLilac);
}

void DrawBoss(Canvas& c) {
  DungeonHall(c, 48, kSlate, kInk);
  // Pillars of the shrine hall.
  for (const int x : {4, 78}) {
    c.Rect(x, 0, 9, 48, kStone);
    c.Rect(x, 0, 2, 48, kPebble);
    c.Rect(x + 7, 0, 2, 48, kSlate);
    c.Rect(x - 1, 44, 11, 4, kPebble);
  }
  Torch(c, 19, 22);
  Torch(c, 70, 22);
  // A red dragon with spread wings, drawn on its own canvas so that it can
  // stand a little back from the front of the floor.
  Canvas dragon = BlankSprite(c.Width(), c.Height());
  dragon.Polygon({{44, 28}, {16, 8}, {22, 20}, {14, 22}, {24, 30}, {20, 36}, {40, 40}}, kBlood);
  dragon.Polygon({{46, 28}, {74, 8}, {68, 20}, {76, 22}, {66, 30}, {70, 36}, {50, 40}}, kBlood);
  dragon.Line(44, 28, 18, 10, kRed);
  dragon.Line(46, 28, 72, 10, kRed);
  dragon.Ellipse(45, 48, 15, 12, kRed);
  dragon.Ellipse(45, 51, 8, 9, kSand);
  for (int i = 0; i < 4; ++i) dragon.Rect(39, 45 + 4 * i, 13, 1, kWood);
  dragon.Polygon({{38, 40}, {52, 40}, {50, 24}, {40, 24}}, kRed);
  dragon.Ellipse(45, 21, 10, 7, kRed);
  dragon.Polygon({{37, 16}, {33, 6}, {40, 15}}, kCream);
  dragon.Polygon({{53, 16}, {57, 6}, {50, 15}}, kCream);
  dragon.Ellipse(45, 26, 6, 3.5, kRose);
  dragon.Rect(41, 25, 1, 1, kInk);
  dragon.Rect(48, 25, 1, 1, kInk);
  dragon.Polygon({{37, 18}, {42, 20}, {41, 22}}, kGold);
  dragon.Polygon({{53, 18}, {48, 20}, {49, 22}}, kGold);
  dragon.Polygon({{40, 29}, {50, 29}, {48, 32}, {42, 32}}, kInk);
  dragon.Polygon({{41, 29}, {43, 29}, {42, 31}}, kWhite);
  dragon.Polygon({{47, 29}, {49, 29}, {48, 31}}, kWhite);
  dragon.Disc(32, 58, 4, kRed);
  dragon.Disc(58, 58, 4, kRed);
  for (int i = 0; i < 3; ++i) {
    dragon.Plot(29 + 2 * i, 61, kCream);
    dragon.Plot(56 + 2 * i, 61, kCream);
  }
  // Smoke from its nostrils.
  dragon.Ring(38, 13, 1.6, 0.6, kPebble);
  dragon.Ring(52, 12, 1.6, 0.6, kPebble);
  c.Ellipse(45, 57, 26, 4, kInk);
  Stamp(c, dragon, 0, -5);
}

void DrawExtraEnemy(Canvas& c) {
  GradientSky(c, 44, {kInk, kBlood, kRose});
  Hills(c, 44, 5, 35, 0.9, kInk);
  c.Rect(0, 46, c.Width(), 21, kSoil);
  c.Rect(0, 46, c.Width(), 1, kWood);
  Glow(c, 45, 32, 30, kPurple);
  // A dark knight: horned helm, a red visor slit, a great sword.
  Canvas knight = BlankSprite(44, 60);
  knight.Polygon({{10, 22}, {34, 22}, {40, 58}, {4, 58}}, kViolet);
  knight.Rect(13, 22, 18, 20, kSlate);
  knight.Rect(13, 22, 4, 20, kStone);
  knight.Rect(15, 30, 14, 2, kInk);
  knight.Rect(20, 32, 4, 4, kPurple);
  knight.Disc(9, 24, 5, kStone);
  knight.Disc(35, 24, 5, kStone);
  knight.Disc(8, 23, 2, kPebble);
  knight.Rect(15, 42, 6, 14, kSlate);
  knight.Rect(23, 42, 6, 14, kSlate);
  knight.Rect(13, 55, 8, 3, kInk);
  knight.Rect(23, 55, 8, 3, kInk);
  knight.Ellipse(22, 14, 8, 9, kSlate);
  knight.Rect(14, 13, 16, 2, kInk);
  knight.Rect(16, 13, 12, 1, kRed);
  knight.Polygon({{14, 8}, {8, 0}, {17, 6}}, kPebble);
  knight.Polygon({{30, 8}, {36, 0}, {27, 6}}, kPebble);
  knight.Rect(19, 6, 2, 5, kStone);
  knight.Rect(38, 2, 3, 34, kPebble);
  knight.Rect(38, 2, 1, 34, kWhite);
  knight.Rect(34, 36, 11, 2, kGold);
  knight.Rect(38, 38, 3, 6, kSoil);
  knight.Disc(36, 32, 3, kSlate);
  Outline(knight);
  Stamp(c, knight, 23, 4);
  Sparkles(c, {{12, 20, 1}, {80, 16, 1}, {72, 40, 1}, {16, 44, 1}}, kLilac);
}

void DrawNightfall(Canvas& c) {
  DuskSky(c, 44);
  Stars(c, 14, 14, 31);
  c.Disc(60, 45, 9, kGold);
  c.Disc(60, 45, 6, kCream);
  Glow(c, 60, 44, 20, kEmber);
  Hills(c, 44, 4, 50, 2.4, kPlum);
  Hills(c, 50, 4, 38, 0.2, kNight);
  c.Rect(0, 52, c.Width(), 15, kInk);
  // A tent and a small campfire where the hero will sleep.
  c.Polygon({{10, 54}, {20, 40}, {30, 54}}, kBronze);
  c.Polygon({{18, 54}, {20, 46}, {22, 54}}, kInk);
  c.Line(20, 40, 20, 37, kWood);
  Glow(c, 38, 52, 7, kEmber);
  c.Polygon({{35, 54}, {38, 47}, {41, 54}}, kEmber);
  c.Polygon({{36.5, 54}, {38, 50}, {39.5, 54}}, kGold);
  c.Line(34, 55, 42, 53, kWood);
  // Birds flying home.
  Birds(c, 44, 16, 3, kInk);
}

}  // namespace pelun3::pictures
