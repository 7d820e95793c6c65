// Every scene and the title paint each of their pixels: a pixel left at the
// bare canvas shows as a stray black bar, as where a hill dips under the
// horizon below the last row of sky. Drawn over the sprites' key colour,
// which no picture uses, such a pixel cannot hide among the black that a
// scene paints on purpose.
#include <string>

#include <gtest/gtest.h>

#include "pictures/picture_list.h"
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

}  // namespace
}  // namespace pelun3::pictures
