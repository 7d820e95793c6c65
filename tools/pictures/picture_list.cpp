// The scenes are drawn three times enlarged: chunky enough to read as pixel
// art, fine enough for a face. The logical canvas is rounded up and the
// scaled picture cut to the exact size.
#include "pictures/picture_list.h"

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
    {"title.bmp", 318, 253, kScale, DrawTitle},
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

Canvas Render(const PictureFile& picture) {
  Canvas logical((picture.width + picture.scale - 1) / picture.scale, (picture.height + picture.scale - 1) / picture.scale);
  picture.draw(logical);
  return logical.Scaled(picture.scale, picture.width, picture.height);
}

}  // namespace pelun3::pictures
