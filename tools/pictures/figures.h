// The figures that appear in more than one picture: the hero Pelun-Pelun, the
// treasure chest and the blob monster. Each comes as an outlined sprite.
#pragma once

#include "pictures/canvas.h"

namespace pelun3::pictures {

enum class HeroPose { kStand, kSwordUp, kCheer, kFallen };

// 24 × 32; the feet stand on the bottom rows, the head is near y 15 (the
// raised sword reaches the top).
Canvas HeroSprite(HeroPose pose);

// 26 × 22; an open lid shows the inside, full of gold or bare.
Canvas ChestSprite(bool full);

struct BlobColours {
  Colour dark;
  Colour body;
  Colour light;
};

// 30 × 24; a horned blob with angry eyes and fangs.
Canvas BlobSprite(const BlobColours& colours);

}  // namespace pelun3::pictures
