// The picture generator's colour and the one palette every picture of the game
// is drawn from, so that the scenes, the title and the icons belong together.
#pragma once

#include <cstdint>

namespace pelun3::pictures {

struct Colour {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

namespace palette {
// Darks and night.
inline constexpr Colour kInk{12, 10, 22};
inline constexpr Colour kNight{24, 26, 64};
inline constexpr Colour kDusk{48, 52, 118};
// Day sky.
inline constexpr Colour kSkyDeep{70, 112, 204};
inline constexpr Colour kSky{118, 168, 238};
inline constexpr Colour kSkyPale{192, 222, 255};
// Sunset.
inline constexpr Colour kEmber{236, 132, 56};
inline constexpr Colour kRose{226, 98, 122};
inline constexpr Colour kPlum{110, 50, 122};
// Plants.
inline constexpr Colour kForest{28, 94, 52};
inline constexpr Colour kGrass{64, 158, 72};
inline constexpr Colour kLeaf{144, 210, 92};
// Grass in the shade of the foreground: dark enough for the labels drawn over
// the bottom of a scene.
inline constexpr Colour kMoss{22, 56, 38};
// Earth and wood.
inline constexpr Colour kSoil{88, 54, 32};
inline constexpr Colour kWood{148, 98, 50};
inline constexpr Colour kSand{222, 190, 122};
// Stone.
inline constexpr Colour kSlate{58, 58, 82};
inline constexpr Colour kStone{110, 110, 134};
inline constexpr Colour kPebble{172, 172, 194};
inline constexpr Colour kWhite{250, 250, 246};
// Reds.
inline constexpr Colour kBlood{136, 20, 34};
inline constexpr Colour kRed{222, 52, 52};
inline constexpr Colour kPink{250, 154, 172};
// Golds.
inline constexpr Colour kBronze{176, 116, 24};
inline constexpr Colour kGold{250, 202, 44};
inline constexpr Colour kCream{255, 240, 156};
// Water and magic.
inline constexpr Colour kDeepSea{20, 104, 140};
inline constexpr Colour kAqua{62, 190, 222};
inline constexpr Colour kFoam{172, 240, 250};
inline constexpr Colour kViolet{62, 22, 94};
inline constexpr Colour kPurple{132, 62, 182};
inline constexpr Colour kLilac{202, 152, 240};
// Skin.
inline constexpr Colour kSkin{250, 202, 162};
inline constexpr Colour kTan{202, 140, 98};
// The transparent colour of the button icons.
inline constexpr Colour kMagenta{255, 0, 255};
}  // namespace palette

}  // namespace pelun3::pictures
