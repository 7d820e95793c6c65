// Figures are drawn on their own canvas over the key colour, outlined in ink
// and then stamped onto a backdrop, so they stand out from any scenery.
#pragma once

#include "pictures/canvas.h"

namespace pelun3::pictures {

inline constexpr Colour kSpriteKey = palette::kMagenta;

Canvas BlankSprite(int width, int height);

// Puts an ink pixel on every key pixel that touches the figure side by side.
void Outline(Canvas& sprite, Colour ink = palette::kInk);

// Copies every pixel but the key colour; x, y is the sprite's top-left.
void Stamp(Canvas& target, const Canvas& sprite, int x, int y);

// The sprite mirrored left to right, for figures that face the other way.
Canvas Mirrored(const Canvas& sprite);

}  // namespace pelun3::pictures
