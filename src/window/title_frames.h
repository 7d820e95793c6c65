// The two frames of the title flicker: what part of the title picture is
// shown, and the four placements that make it shake.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace pelun3 {

// The part of the title picture that every frame shows: 318 x 253 pixels from
// the top left corner.
inline constexpr QSize kTitleRegionSize{318, 253};

// Placement 0 fills the 273 x 200 area exactly; 1 to 3 reach past its edges
// and are cut there. A number outside 0..3 takes placement 0.
QRect TitlePlacement(int32_t placement);

// The title region of `picture`. A picture smaller than the region is padded
// with black, so each frame still scales the same region.
QImage TitleRegion(const QImage& picture);

}  // namespace pelun3
