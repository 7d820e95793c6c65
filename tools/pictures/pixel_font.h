// A 5 × 7 capital-letter font for the few words the pictures carry (the title,
// the shop sign, the level-up banner) and for the labels of the contact sheet.
#pragma once

#include <string_view>

#include "pictures/canvas.h"

namespace pelun3::pictures {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;

// Draws A to Z, 0 to 9, '!', '.', '-' and blanks; letters are taken
// upper-case, any other character is left as a gap. Each font pixel becomes a
// scale × scale block.
void DrawText(Canvas& canvas, int x, int y, std::string_view text, Paint paint, int scale = 1);

int TextWidth(std::string_view text, int scale = 1);

// The text as an ink-outlined sprite, to stand out on any picture.
Canvas OutlinedText(std::string_view text, Colour colour, int scale = 1);

}  // namespace pelun3::pictures
