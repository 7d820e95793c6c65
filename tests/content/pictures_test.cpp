// Every picture the game loads lies in the game folder as a plain BMP that
// any reader takes: 24 bits, uncompressed, bottom-up, of the size it is shown
// at, and actually drawn. The days and map labels, written in fuchsia over the
// bottom right of every scene, stay readable on it. The button icons carry
// their transparent colour in the bottom-left corner.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "content/file_formats.h"
#include "pictures/picture_list.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kPictures = fs::path(PELUN3_GAME_DIR) / "cg";

struct PictureRow {
  const char* file;
  int width;
  int height;
};

// The sizes the window shows them at; the names come from the generator's
// list, the one place they are declared (its names are string literals).
constexpr PictureRow kTitle{"title.bmp", 318, 253};  // the region the title flicker copies from
constexpr PictureRow kWindowIcon{"pelun3.bmp", 64, 64};

std::vector<PictureRow> Rows(std::span<const pictures::PictureFile> list, int width, int height) {
  std::vector<PictureRow> rows;
  for (const pictures::PictureFile& picture : list) {
    if (picture.file != kTitle.file && picture.file != kWindowIcon.file)
      rows.push_back({picture.file.data(), width, height});
  }
  return rows;
}

const std::vector<PictureRow> kScenes = Rows(pictures::ScenePictures(), 273, 200);
const std::vector<PictureRow> kButtonIcons = Rows(pictures::IconPictures(), 24, 24);

// The checks every picture passes; returns the parsed file for more.
std::optional<Bitmap> LoadPlainBitmap(const PictureRow& row) {
  std::optional<Bitmap> bitmap = ParseBitmap(ReadBytes(kPictures / row.file));
  if (!bitmap) {
    ADD_FAILURE() << "missing or not a BMP";
    return std::nullopt;
  }
  EXPECT_EQ(bitmap->size_field, bitmap->bytes.size());
  EXPECT_EQ(bitmap->info_size, 40u);
  EXPECT_EQ(bitmap->planes, 1);
  EXPECT_EQ(bitmap->bits, 24);
  EXPECT_EQ(bitmap->compression, 0u);
  EXPECT_EQ(bitmap->width, row.width);
  EXPECT_EQ(bitmap->height, row.height);  // positive, so bottom-up
  const size_t row_bytes = (static_cast<size_t>(row.width) * 3 + 3) / 4 * 4;
  EXPECT_GE(bitmap->bytes.size(),
            bitmap->pixel_offset + row_bytes * static_cast<size_t>(row.height));
  return bitmap;
}

std::set<std::array<uint8_t, 3>> Colours(const Bitmap& bitmap) {
  std::set<std::array<uint8_t, 3>> colours;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) colours.insert(bitmap.Pixel(x, y));
  }
  return colours;
}

constexpr std::array<uint8_t, 3> kMagenta{255, 0, 255};

// The relative luminance of a colour of the sRGB screen (WCAG 2).
double Luminance(const std::array<uint8_t, 3>& colour) {
  const auto linear = [](uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour[0]) + 0.7152 * linear(colour[1]) + 0.0722 * linear(colour[2]);
}

double ContrastRatio(const std::array<uint8_t, 3>& a, const std::array<uint8_t, 3>& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The labels time_l and stage_l are right-aligned fuchsia text in the bottom
// 28 rows of the picture; their text reaches at most 150 pixels in from the
// right edge.
constexpr int kLabelAreaWidth = 150;
constexpr int kLabelAreaHeight = 28;
// A margin above the large-text threshold of WCAG (3:1).
constexpr double kLabelContrast = 3.4;

// The share of the label area's pixels that fuchsia text stands out on.
double LabelAreaShareWithContrast(const Bitmap& bitmap) {
  int readable = 0;
  for (int y = bitmap.height - kLabelAreaHeight; y < bitmap.height; ++y) {
    for (int x = bitmap.width - kLabelAreaWidth; x < bitmap.width; ++x) {
      readable += ContrastRatio(bitmap.Pixel(x, y), kMagenta) >= kLabelContrast;
    }
  }
  return static_cast<double>(readable) / (kLabelAreaWidth * kLabelAreaHeight);
}

TEST(PicturesTest, TitleAndScenesArePlainBitmapsOfTheirSize) {
  for (const PictureRow& row : kScenes) {
    SCOPED_TRACE(row.file);
    LoadPlainBitmap(row);
  }
  SCOPED_TRACE(kTitle.file);
  LoadPlainBitmap(kTitle);
}

TEST(PicturesTest, EveryPictureShowsADrawing) {
  for (const PictureRow& row : kScenes) {
    SCOPED_TRACE(row.file);
    if (const auto bitmap = LoadPlainBitmap(row)) {
      EXPECT_GE(Colours(*bitmap).size(), 5u);
    }
  }
}

// The labels' magenta must stand out on the picture behind them; the measure
// is the contrast ratio, which gives 6.70 against black and 1.08 against
// meadow grass, where the labels vanish.
TEST(PicturesTest, TheDaysAndMapLabelsStandOutOnEveryScene) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, kMagenta), 6.70, 0.01);
  EXPECT_NEAR(ContrastRatio({64, 158, 72}, kMagenta), 1.08, 0.01);
  for (const PictureRow& row : kScenes) {
    SCOPED_TRACE(row.file);
    if (const auto bitmap = LoadPlainBitmap(row)) {
      const double share = LabelAreaShareWithContrast(*bitmap);
      std::printf("%-11s label area readable on %5.1f %%\n", row.file, 100 * share);
      EXPECT_GE(share, 0.90);
    }
  }
}

// The title flicker scales the title's 318 × 253 pixels into the picture
// area with a nearest-pixel copy, each screen pixel taking the file pixel
// under its centre. Placement 0 fills the 273 × 200 area exactly; through it
// the title must come out on the scenes' own grid of 3 × 3 blocks, not in
// blocks of uneven size.
TEST(PicturesTest, TheTitleScaledIntoTheAreaShowsEvenThreeByThreePixels) {
  const auto bitmap = LoadPlainBitmap(kTitle);
  ASSERT_TRUE(bitmap);
  constexpr int kAreaWidth = 273;
  constexpr int kAreaHeight = 200;
  const auto shown = [&](int x, int y) {
    return bitmap->Pixel((2 * x + 1) * kTitle.width / (2 * kAreaWidth),
                         (2 * y + 1) * kTitle.height / (2 * kAreaHeight));
  };
  int broken_blocks = 0;
  for (int y = 0; y < kAreaHeight; ++y) {
    for (int x = 0; x < kAreaWidth; ++x)
      broken_blocks += shown(x, y) != shown(x - x % 3, y - y % 3);
  }
  EXPECT_EQ(broken_blocks, 0);
  EXPECT_GE(Colours(*bitmap).size(), 8u);
}

// A step where nothing happens shows a still night, not a blank: dark all
// over, yet with something in it to look at.
TEST(PicturesTest, NothingHappeningIsAQuietDarkScene) {
  const auto bitmap = LoadPlainBitmap({"black.bmp", 273, 200});
  ASSERT_TRUE(bitmap);
  int dark = 0;
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) dark += Luminance(bitmap->Pixel(x, y)) < 0.06;
  }
  EXPECT_GT(dark, bitmap->width * bitmap->height * 80 / 100);
  EXPECT_GE(Colours(*bitmap).size(), 8u);
}

TEST(PicturesTest, AllPicturesShareOneSmallPalette) {
  std::set<std::array<uint8_t, 3>> palette;
  for (const PictureRow& row : kScenes) {
    if (const auto bitmap = LoadPlainBitmap(row)) palette.merge(Colours(*bitmap));
  }
  if (const auto bitmap = LoadPlainBitmap(kTitle)) palette.merge(Colours(*bitmap));
  EXPECT_LE(palette.size(), 40u);
}

TEST(IconsTest, ButtonIconsAreDrawnOverTheTransparentColourOfTheirBottomLeftPixel) {
  for (const PictureRow& row : kButtonIcons) {
    SCOPED_TRACE(row.file);
    const auto bitmap = LoadPlainBitmap(row);
    if (!bitmap) continue;
    EXPECT_EQ(bitmap->Pixel(0, row.height - 1), kMagenta);
    int drawn = 0;
    for (int y = 0; y < row.height; ++y) {
      for (int x = 0; x < row.width; ++x) drawn += bitmap->Pixel(x, y) != kMagenta;
    }
    EXPECT_GT(drawn, row.width * row.height / 5);
    EXPECT_LT(drawn, row.width * row.height * 4 / 5);
  }
}

TEST(IconsTest, WindowIconIsOpaque) {
  const auto bitmap = LoadPlainBitmap(kWindowIcon);
  ASSERT_TRUE(bitmap);
  EXPECT_FALSE(Colours(*bitmap).contains(kMagenta));
}

}  // namespace
}  // namespace pelun3::content
