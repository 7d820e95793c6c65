// Every picture the game loads lies in the game folder as a plain BMP that
// any reader takes: 24 bits, uncompressed, bottom-up, of the size it is shown
// at, and actually drawn. The button icons carry their transparent colour in
// the bottom-left corner.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/file_formats.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kPictures = fs::path(PELUN3_GAME_DIR) / "cg";

struct PictureRow {
  const char* file;
  int width;
  int height;
};

constexpr PictureRow kScenes[] = {
    {"start.bmp", 273, 200},  {"store.bmp", 273, 200},  {"tokkun.bmp", 273, 200}, {"lvup.bmp", 273, 200},
    {"die.bmp", 273, 200},    {"angel.bmp", 273, 200},  {"boss2.bmp", 273, 200},  {"takara.bmp", 273, 200},
    {"black.bmp", 273, 200},  {"boss.bmp", 273, 200},   {"ene2.bmp", 273, 200},   {"ene3.bmp", 273, 200},
    {"enen.bmp", 273, 200},   {"ex.bmp", 273, 200},     {"fuwa.bmp", 273, 200},   {"hi.bmp", 273, 200},
    {"hokora.bmp", 273, 200}, {"kara.bmp", 273, 200},   {"majin.bmp", 273, 200},  {"megami.bmp", 273, 200},
    {"nakama.bmp", 273, 200}, {"rea.bmp", 273, 200},    {"teki.bmp", 273, 200},   {"toki.bmp", 273, 200},
    {"wana.bmp", 273, 200},   {"wana2.bmp", 273, 200},  {"zaru.bmp", 273, 200},   {"zaru2.bmp", 273, 200},
};

constexpr PictureRow kTitle{"title.bmp", 318, 253};  // the region the title flicker copies from

constexpr PictureRow kButtonIcons[] = {
    {"icon_sword.bmp", 24, 24},
    {"icon_moon.bmp", 24, 24},
    {"icon_book.bmp", 24, 24},
};

constexpr PictureRow kWindowIcon{"pelun3.bmp", 64, 64};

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
  EXPECT_GE(bitmap->bytes.size(), bitmap->pixel_offset + row_bytes * static_cast<size_t>(row.height));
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

TEST(PicturesTest, TitleAndScenesArePlainBitmapsOfTheirSize) {
  for (const PictureRow& row : kScenes) {
    SCOPED_TRACE(row.file);
    LoadPlainBitmap(row);
  }
  SCOPED_TRACE(kTitle.file);
  LoadPlainBitmap(kTitle);
}

TEST(PicturesTest, EveryPictureButTheDarkOneShowsADrawing) {
  for (const PictureRow& row : kScenes) {
    if (std::string_view(row.file) == "black.bmp") continue;
    SCOPED_TRACE(row.file);
    if (const auto bitmap = LoadPlainBitmap(row)) {
      EXPECT_GE(Colours(*bitmap).size(), 5u);
    }
  }
}

TEST(PicturesTest, NothingHappeningIsMostlyBlack) {
  const auto bitmap = LoadPlainBitmap({"black.bmp", 273, 200});
  ASSERT_TRUE(bitmap);
  int dark = 0;
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      const auto [r, g, b] = bitmap->Pixel(x, y);
      if (r < 40 && g < 40 && b < 40) ++dark;
    }
  }
  EXPECT_GT(dark, bitmap->width * bitmap->height * 95 / 100);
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
