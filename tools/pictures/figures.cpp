// The hero is built from a few rectangles and discs in the manner of a tiny
// console sprite: a big head, a blue tunic, a red cape and a sword.
#include "pictures/figures.h"

#include "pictures/sprite.h"

namespace pelun3::pictures {

using namespace palette;

namespace {

// The half-pixel offset centres the disc on pixel (cx, cy), making the face nine pixels wide. Hair
// goes over the skin, then the highlight and the features on top.
void HeroHead(Canvas& s, int cx, int cy) {
  s.Disc(cx + 0.5, cy + 0.5, 4.6, kSkin);
  // Spiky brown hair over the top of the head.
  s.Polygon({{cx - 5.0, cy + 1.0},
             {cx - 4.0, cy - 4.0},
             {cx - 2.0, cy - 3.0},
             {cx - 0.5, cy - 6.0},
             {cx + 1.5, cy - 3.5},
             {cx + 3.5, cy - 5.5},
             {cx + 4.5, cy - 2.5},
             {cx + 6.0, cy + 1.0},
             {cx + 4.0, cy - 1.0},
             {cx - 3.0, cy - 1.0}},
            kWood);
  s.Rect(cx - 3, cy - 3, 3, 1, kSand);
  s.Plot(cx - 2, cy + 1, kInk);
  s.Plot(cx - 2, cy + 2, kInk);
  s.Plot(cx + 2, cy + 1, kInk);
  s.Plot(cx + 2, cy + 2, kInk);
  s.Plot(cx - 3, cy + 3, kPink);
  s.Plot(cx + 3, cy + 3, kPink);
}

// Painted from back to front: the cape is wider than the tunic, so red stays visible at both
// sides. With top at 20 the boots fill rows 30 and 31, the last of the sprite, and cover the
// lowest row of the legs.
void HeroBody(Canvas& s, int cx, int top) {
  s.Polygon(
      {{cx - 3.0, top + 0.0}, {cx + 4.0, top + 0.0}, {cx + 6.0, top + 9.0}, {cx - 5.0, top + 9.0}},
      kRed);
  s.Rect(cx - 3, top, 7, 8, kSkyDeep);
  s.Rect(cx - 3, top, 1, 7, kSky);
  s.Rect(cx - 3, top + 5, 7, 1, kBronze);
  s.Plot(cx, top + 5, kGold);
  s.Rect(cx - 2, top + 8, 2, 3, kDusk);
  s.Rect(cx + 1, top + 8, 2, 3, kDusk);
  s.Rect(cx - 3, top + 10, 3, 2, kSoil);
  s.Rect(cx + 1, top + 10, 3, 2, kSoil);
}

// The length is the blade alone; guard and grip add three rows below it. The white strip
// overpaints the left column of the blade as its lit edge.
void Sword(Canvas& s, int x, int tip_y, int length) {
  s.Rect(x, tip_y, 2, length, kPebble);
  s.Rect(x, tip_y, 1, length, kWhite);
  s.Rect(x - 2, tip_y + length, 6, 1, kGold);
  s.Rect(x, tip_y + length + 1, 2, 2, kSoil);
}

}  // namespace

Canvas HeroSprite(HeroPose pose) {
  Canvas s = BlankSprite(24, 32);
  const int cx = 11;
  // The shared body and head are upright, so this pose is drawn whole and returns before them.
  if (pose == HeroPose::kFallen) {
    // Lying on the ground, face up, sword dropped beside.
    s.Rect(4, 26, 8, 4, kRed);
    s.Rect(6, 25, 8, 4, kSkyDeep);
    s.Rect(13, 26, 6, 2, kDusk);
    s.Rect(18, 25, 2, 4, kSoil);
    s.Disc(3.5, 27, 3.5, kSkin);
    s.Rect(0, 24, 3, 6, kWood);
    s.Plot(3, 26, kInk);
    s.Plot(3, 28, kInk);
    s.Rect(4, 31, 16, 1, kPebble);
    Outline(s);
    return s;
  }
  HeroBody(s, cx, 20);
  switch (pose) {
    case HeroPose::kStand:
      s.Rect(cx - 5, 21, 2, 5, kSkyDeep);
      s.Plot(cx - 5, 26, kSkin);
      s.Rect(cx + 4, 21, 2, 5, kSkyDeep);
      s.Plot(cx + 5, 26, kSkin);
      Sword(s, cx + 6, 12, 12);
      break;
    case HeroPose::kSwordUp:
      s.Rect(cx - 5, 21, 2, 5, kSkyDeep);
      s.Plot(cx - 5, 26, kSkin);
      s.Rect(cx + 4, 15, 2, 7, kSkyDeep);
      s.Rect(cx + 4, 14, 2, 1, kSkin);
      // The blade takes rows 0 to 10, the guard row 11 and the grip rows 12 and 13, which ends
      // just above the hand on row 14. Moving the arm means moving the sword too.
      Sword(s, cx + 4, 0, 11);
      break;
    case HeroPose::kCheer:
      s.Rect(cx - 6, 15, 2, 7, kSkyDeep);
      s.Rect(cx - 6, 14, 2, 1, kSkin);
      s.Rect(cx + 5, 15, 2, 7, kSkyDeep);
      s.Rect(cx + 5, 14, 2, 1, kSkin);
      break;
    // Already returned above; listed so that the switch names every pose.
    case HeroPose::kFallen:
      break;
  }
  // The head comes after the arms because it overlaps the raised one: with the sword up, both
  // reach column 15.
  HeroHead(s, cx, 14);
  Outline(s);
  return s;
}

Canvas ChestSprite(bool full) {
  Canvas s = BlankSprite(26, 22);
  // The open lid leans back, its dark inner face toward us.
  s.Polygon({{4, 0}, {21, 0}, {24, 9}, {1, 9}}, kWood);
  s.Polygon({{6, 2}, {19, 2}, {21, 8}, {4, 8}}, kSoil);
  s.Rect(4, 0, 17, 1, kSand);
  s.Rect(11, 0, 3, 2, kGold);
  s.Rect(1, 9, 24, 3, kInk);
  if (full) {
    // The heap spans rows 7 to 13, but the front panel drawn later starts at row 11 and hides its
    // lower part, so the gold seems to rise from inside the chest.
    s.Ellipse(12.5, 10.5, 11, 3.5, kGold);
    s.Disc(8, 9, 2, kCream);
    s.Disc(15, 8.5, 1.6, kCream);
    s.Disc(18, 10, 1.8, kBronze);
    s.Disc(12, 8, 2, kRed);
    s.Plot(11, 7, kPink);
  } else {
    s.Rect(2, 10, 22, 1, kSoil);
  }
  // The front has to follow the contents; the bands, lock and keyhole then go over it in that
  // order.
  s.Rect(1, 11, 24, 10, kWood);
  s.Rect(1, 11, 24, 1, kSand);
  s.Rect(1, 15, 24, 1, kSoil);
  s.Rect(3, 11, 2, 10, kBronze);
  s.Rect(21, 11, 2, 10, kBronze);
  s.Rect(11, 13, 4, 5, kGold);
  s.Plot(12, 15, kInk);
  s.Plot(13, 15, kInk);
  Outline(s);
  return s;
}

Canvas BlobSprite(const BlobColours& colours) {
  Canvas s = BlankSprite(30, 24);
  // The horns come first so that the body overlaps their bases.
  s.Polygon({{6, 6}, {8, 0}, {11, 6}}, kCream);
  s.Polygon({{19, 6}, {22, 0}, {24, 6}}, kCream);
  s.Ellipse(15, 14, 13.5, 9.5, colours.dark);
  // Smaller by one in each radius and one pixel higher, so the dark ellipse shows as a shadow:
  // none at the top, one pixel at the sides, two at the bottom.
  s.Ellipse(15, 13, 12.5, 8.5, colours.body);
  s.Ellipse(10, 9, 4, 2.5, colours.light);
  s.Plot(8, 8, kWhite);
  // Slanted angry eyes.
  s.Polygon({{7, 11}, {13, 13}, {13, 16}, {8, 15}}, kWhite);
  s.Polygon({{23, 11}, {17, 13}, {17, 16}, {22, 15}}, kWhite);
  s.Rect(11, 13, 2, 2, kInk);
  s.Rect(18, 13, 2, 2, kInk);
  s.Rect(9, 18, 12, 2, kBlood);
  s.Polygon({{10, 18}, {12, 18}, {11, 20}}, kWhite);
  s.Polygon({{18, 18}, {20, 18}, {19, 20}}, kWhite);
  Outline(s);
  return s;
}

}  // namespace pelun3::pictures
