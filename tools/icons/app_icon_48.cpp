#include "icons/app_icon_48.h"

#include "pictures/figures.h"
#include "pictures/pixel_font.h"
#include "pictures/scenery.h"
#include "pictures/sprite.h"

namespace pelun3::icons {

using namespace pictures::palette;

pictures::Canvas DrawAppIcon48() {
  pictures::Canvas c(kAppIcon48Size, kAppIcon48Size);
  c.VerticalGradient(0, c.Height() - 1, {kNight, kDusk, kSkyDeep});
  pictures::Stars(c, 9, 22, 5);
  // A crescent over the hero's shoulder.
  c.Disc(40.5, 8.5, 4.5, kCream);
  c.Disc(42.5, 7.0, 3.8, kNight);
  c.Rect(0, 40, c.Width(), 8, kForest);
  c.Rect(0, 40, c.Width(), 1, kGrass);
  // The hero at the sprite's own size, feet on the grass.
  Stamp(c, pictures::HeroSprite(pictures::HeroPose::kSwordUp), 1, 13);
  Stamp(c, pictures::OutlinedText("3", kGold, 3), 28, 17);
  return c;
}

}  // namespace pelun3::icons
