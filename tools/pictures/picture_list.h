// Every picture file the game loads from its cg folder, with its size and the
// function that draws it.
#pragma once

#include <span>
#include <string_view>

#include "pictures/canvas.h"

namespace pelun3::pictures {

struct PictureFile {
  std::string_view file;
  int width;   // of the written file
  int height;
  int scale;   // file pixels per logical pixel
  void (*draw)(Canvas&);
};

// The title and the 28 scene pictures.
std::span<const PictureFile> ScenePictures();
// The three button icons and the window icon.
std::span<const PictureFile> IconPictures();

// Draws the picture at its logical size and scales it to the file's size.
Canvas Render(const PictureFile& picture);

}  // namespace pelun3::pictures
