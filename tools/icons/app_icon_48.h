// The application icon drawn for 48 × 48 pixels: the 32 × 32 window icon's
// night, hero and golden 3 laid out again on the larger grid, one picture
// pixel to one screen pixel, so the size the menus use most shows no
// unevenly doubled pixels.
#pragma once

#include "pictures/canvas.h"

namespace pelun3::icons {

inline constexpr int kAppIcon48Size = 48;

pictures::Canvas DrawAppIcon48();

}  // namespace pelun3::icons
