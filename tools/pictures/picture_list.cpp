// The scenes are drawn three times enlarged: chunky enough to read as pixel
// art, fine enough for a face. The logical canvas is rounded up and the
// scaled picture cut to the exact size. The title is drawn on the scenes' own
// grid: the flicker shrinks its 318 × 253 pixels into the 273 × 200 area (and
// into three slightly larger placements that shake it), so the file holds the
// grid stretched by the inverse of that shrinking. Shown in the placement
// that fills the area, every logical pixel comes back as exactly 3 × 3, the
// scenes' own pixel; the shaking placements show it at 3 give or take one.
#include "pictures/picture_list.h"

#include <algorithm>

#include "pictures/scenes.h"

namespace pelun3::pictures {

namespace {

constexpr int kSceneWidth = 273;
constexpr int kSceneHeight = 200;
constexpr int kScale = 3;

constexpr PictureFile Scene(std::string_view file, void (*draw)(Canvas&)) {
  return {file, kSceneWidth, kSceneHeight, kScale, draw};
}

constexpr PictureFile kScenes[] = {
    {"title.bmp", 318, 253, kScale, DrawTitle, kSceneWidth, kSceneHeight},
    Scene("start.bmp", DrawStart),
    Scene("store.bmp", DrawStore),
    Scene("tokkun.bmp", DrawTraining),
    Scene("lvup.bmp", DrawLevelUp),
    Scene("die.bmp", DrawDeath),
    Scene("angel.bmp", DrawAngel),
    Scene("boss2.bmp", DrawLastBoss),
    Scene("teki.bmp", DrawEnemy),
    Scene("ene2.bmp", DrawRareEnemy),
    Scene("ene3.bmp", DrawWitch),
    Scene("boss.bmp", DrawBoss),
    Scene("ex.bmp", DrawExtraEnemy),
    Scene("hi.bmp", DrawNightfall),
    Scene("wana.bmp", DrawTrap),
    Scene("wana2.bmp", DrawHardTrap),
    Scene("takara.bmp", DrawTreasure),
    Scene("kara.bmp", DrawEmptyChest),
    Scene("rea.bmp", DrawRareItem),
    Scene("hokora.bmp", DrawShrine),
    Scene("megami.bmp", DrawGoddessSpring),
    Scene("majin.bmp", DrawDemonSpring),
    Scene("fuwa.bmp", DrawFuwaFuwa),
    Scene("enen.bmp", DrawEnEn),
    Scene("zaru.bmp", DrawDreamCastle),
    Scene("zaru2.bmp", DrawZarubarosu),
    Scene("toki.bmp", DrawTimeCastle),
    Scene("nakama.bmp", DrawCompanion),
    Scene("black.bmp", DrawNothing),
};

constexpr PictureFile kIcons[] = {
    {"icon_sword.bmp", 24, 24, 1, DrawSwordIcon},
    {"icon_moon.bmp", 24, 24, 1, DrawMoonIcon},
    {"icon_book.bmp", 24, 24, 1, DrawBookIcon},
    {"pelun3.bmp", 64, 64, 2, DrawAppIcon},
};

}  // namespace

std::span<const PictureFile> ScenePictures() { return kScenes; }
std::span<const PictureFile> IconPictures() { return kIcons; }

namespace {

int ShownWidth(const PictureFile& picture) {
  return picture.shown_width > 0 ? picture.shown_width : picture.width;
}
int ShownHeight(const PictureFile& picture) {
  return picture.shown_height > 0 ? picture.shown_height : picture.height;
}

}  // namespace

Canvas DrawLogical(const PictureFile& picture, Colour background) {
  Canvas logical((ShownWidth(picture) + picture.scale - 1) / picture.scale,
                 (ShownHeight(picture) + picture.scale - 1) / picture.scale, background);
  picture.draw(logical);
  return logical;
}

Canvas Render(const PictureFile& picture) {
  const int shown_width = ShownWidth(picture);
  const int shown_height = ShownHeight(picture);
  const Canvas logical = DrawLogical(picture);
  // Each file pixel takes the logical pixel under its centre, as seen on screen.
  Canvas file(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const int row =
        std::min(logical.Height() - 1,
                 static_cast<int>((y + 0.5) * shown_height / picture.height) / picture.scale);
    for (int x = 0; x < picture.width; ++x) {
      const int column =
          std::min(logical.Width() - 1,
                   static_cast<int>((x + 0.5) * shown_width / picture.width) / picture.scale);
      file.Plot(x, y, logical.At(column, row));
    }
  }
  return file;
}

}  // namespace pelun3::pictures
