// Draws every picture of the game into a folder: pelun3_make_pictures CG_DIR.
// With --contact-sheet FILE it writes the overview sheet to FILE instead.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "pictures/bmp_file.h"
#include "pictures/contact_sheet.h"
#include "pictures/picture_list.h"

using namespace pelun3::pictures;

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--contact-sheet") {
      WriteBmp(argv[2], ContactSheet());
      return 0;
    }
    if (argc != 2) {
      std::fprintf(stderr, "usage: %s CG_DIR | --contact-sheet FILE\n", argv[0]);
      return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& list : {ScenePictures(), IconPictures()}) {
      for (const PictureFile& picture : list) WriteBmp(folder / picture.file, Render(picture));
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelun3_make_pictures: %s\n", error.what());
    return 1;
  }
}
