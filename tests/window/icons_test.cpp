// The command buttons' icons: the bottom-left pixel's colour is transparent,
// and without the icon files the icons are drawn.
#include <QPixmap>

#include <gtest/gtest.h>

#include "window/button_icons.h"

namespace pelun3 {
namespace {

// The teal ground fills both tested corners, so the check at the top right shows that the colour
// goes wherever it occurs, not just at the bottom-left pixel it is taken from. The yellow square
// covers 8 to 15 both ways, so (12, 12) lies inside it and must stay.
TEST(ButtonIcons, TheBottomLeftColourIsDrawnTransparent) {
  QImage picture(24, 24, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 128));
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) picture.setPixelColor(x, y, Qt::yellow);
  }
  const QImage icon = IconFromPicture(picture).pixmap(24, 24).toImage();
  EXPECT_EQ(icon.pixelColor(0, 23).alpha(), 0);
  EXPECT_EQ(icon.pixelColor(23, 0).alpha(), 0);
  EXPECT_EQ(icon.pixelColor(12, 12), Qt::yellow);
}

TEST(ButtonIcons, WithoutTheFilesTheThreeIconsAreDrawn) {
  const GamePaths nowhere("/nonexistent/pelun3");
  for (IconKind kind : {IconKind::kSword, IconKind::kMoon, IconKind::kBook}) {
    const QImage icon = ButtonIcon(nowhere, kind).pixmap(24, 24).toImage();
    ASSERT_EQ(icon.size(), QSize(24, 24));
    EXPECT_EQ(icon.pixelColor(0, 23).alpha(), 0) << static_cast<int>(kind);
    int drawn = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) drawn += icon.pixelColor(x, y).alpha() == 255;
    }
    // A wholly transparent icon would pass the corner check above, so more than 40 of the 576
    // pixels must be fully opaque.
    EXPECT_GT(drawn, 40) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace pelun3
