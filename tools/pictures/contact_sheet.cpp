// The title is shrunk to the scene size the way the game shows it; the icons
// are shown twice enlarged on the last row.
#include "pictures/contact_sheet.h"

#include <string>

#include "pictures/picture_list.h"
#include "pictures/pixel_font.h"

namespace pelun3::pictures {

namespace {

constexpr int kColumns = 5;
constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr int kCellWidth = 273;
constexpr int kCellHeight = 200;
constexpr int kIconZoom = 2;

// Nearest pixel by integer division. The quotient stays below the source size, so At is never out
// of range; a picture already at the cell size is copied unchanged.
Canvas Resized(const Canvas& source, int width, int height) {
  Canvas result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      result.Plot(x, y, source.At(x * source.Width() / width, y * source.Height() / height));
  }
  return result;
}

// Without a dot, find returns npos and substr keeps the whole name.
std::string Label(std::string_view file) { return std::string(file.substr(0, file.find('.'))); }

}  // namespace

Canvas ContactSheet() {
  const auto scenes = ScenePictures();
  // Rounds up, so 29 scenes in five columns take 6 rows.
  const int rows = (static_cast<int>(scenes.size()) + kColumns - 1) / kColumns;
  const int pitch_x = kCellWidth + kGap;
  const int pitch_y = kCellHeight + kLabelHeight + kGap;
  // Sized for the tallest icon, 64 pixels high; a taller one would run into its label space and
  // off the sheet.
  const int icon_row = 64 * kIconZoom + kLabelHeight + kGap;
  Canvas sheet(kGap + kColumns * pitch_x, kGap + rows * pitch_y + icon_row, palette::kSlate);

  for (size_t i = 0; i < scenes.size(); ++i) {
    // The remainder is taken before the multiplication: picture 7 sits in column 2 of row 1, at x
    // 570 and y 236.
    const int x = kGap + static_cast<int>(i) % kColumns * pitch_x;
    const int y = kGap + static_cast<int>(i) / kColumns * pitch_y;
    sheet.Blit(Resized(Render(scenes[i]), kCellWidth, kCellHeight), x, y);
    DrawText(sheet, x, y + kCellHeight + 4, Label(scenes[i].file), palette::kWhite, 2);
  }
  int x = kGap;
  const int y = kGap + rows * pitch_y;
  for (const PictureFile& icon : IconPictures()) {
    const Canvas picture = Render(icon);
    sheet.Blit(picture.Scaled(kIconZoom, picture.Width() * kIconZoom, picture.Height() * kIconZoom),
               x, y);
    // The label follows each icon's own height, so labels under the small icons sit higher than
    // the one under the window icon.
    DrawText(sheet, x, y + picture.Height() * kIconZoom + 4, Label(icon.file).substr(0, 10),
             palette::kWhite, 2);
    x += pitch_x;
  }
  return sheet;
}

}  // namespace pelun3::pictures
