// Every scene and the title paint each of their pixels: a pixel left at the
// bare canvas shows as a stray black bar, as where a hill dips under the
// horizon below the last row of sky. Drawn over the sprites' key colour,
// which no picture uses, such a pixel cannot hide among the black that a
// scene paints on purpose.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "pictures/picture_list.h"
#include "pictures/scenery.h"
#include "pictures/sprite.h"

namespace pelun3::pictures {
namespace {

TEST(SceneDrawingTest, EveryPixelOfEveryScenePainted) {
  for (const PictureFile& picture : ScenePictures()) {
    SCOPED_TRACE(std::string(picture.file));
    const Canvas canvas = DrawLogical(picture, kSpriteKey);
    int bare = 0;
    std::string first;
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (!(canvas.At(x, y) == kSpriteKey)) continue;
        if (bare++ == 0)
          first = "first at logical x " + std::to_string(x) + ", y " + std::to_string(y);
      }
    }
    EXPECT_EQ(bare, 0) << first;
  }
}

// The pixels of an ordered dither: a pixel that differs from its four side
// neighbours, two of which agree, while the pixel two steps along in the same
// direction repeats it. A checkerboard and the sparse grids of the lighter
// levels all show this; a lone highlight, a blade of grass or an edge do not.
bool InDitherPattern(const Canvas& c, int x, int y) {
  const auto at = [&](int px, int py) {
    return c.At(std::clamp(px, 0, c.Width() - 1), std::clamp(py, 0, c.Height() - 1));
  };
  const Colour p = at(x, y);
  if (at(x - 1, y) == p || at(x + 1, y) == p || at(x, y - 1) == p || at(x, y + 1) == p)
    return false;
  const bool row = at(x - 1, y) == at(x + 1, y) && at(x + 2, y) == p;
  const bool column = at(x, y - 1) == at(x, y + 1) && at(x, y + 2) == p;
  return row || column;
}

// The days and map labels are typed over the bottom right of every scene
// (file rows 172 to 199, the right 150 pixels): a dither there shimmers
// behind the letters at the window's own size.
TEST(SceneDrawingTest, NoDitherBehindTheDaysAndMapLabels) {
  constexpr int kLabelColumns = 50;  // 150 file pixels at three times
  for (const PictureFile& picture : ScenePictures()) {
    SCOPED_TRACE(std::string(picture.file));
    const Canvas canvas = DrawLogical(picture);
    int dithered = 0;
    std::string first;
    for (int y = kLabelTop; y < canvas.Height(); ++y) {
      for (int x = canvas.Width() - kLabelColumns; x < canvas.Width(); ++x) {
        if (!InDitherPattern(canvas, x, y)) continue;
        if (dithered++ == 0)
          first = "first at logical x " + std::to_string(x) + ", y " + std::to_string(y);
      }
    }
    EXPECT_EQ(dithered, 0) << first << " (" << dithered << ")";
  }
}

}  // namespace
}  // namespace pelun3::pictures
