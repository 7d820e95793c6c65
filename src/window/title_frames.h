// The two frames of the title flicker: what part of the title picture is
// shown, and the four placements that make it shake.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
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

// The title region scaled into each of the four placements and cut to the
// picture area, drawn once: the flicker shows one at every other
// 5 ms tick, and copying a finished frame costs a fraction of scaling it.
// Each frame is kept at one byte a pixel (PalettedOrAsIs): 55 KB, not 218.
class TitleFrames {
 public:
  TitleFrames() = default;
  TitleFrames(const QImage& region, QSize area);

  // The frame of placement 0 to 3 (placement 0 for any other number); a null
  // image when there is no title region.
  const QImage& Frame(int32_t placement) const;

 private:
  std::array<QImage, 4> frames_;
};

}  // namespace pelun3
