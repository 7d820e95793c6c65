// Every picture file the game loads from its cg folder, with its size and the
// function that draws it.
#pragma once

#include <span>
#include <string_view>

#include "pictures/canvas.h"

namespace pelun3::pictures {

struct PictureFile {
  std::string_view file;
  int width;  // of the written file
  int height;
  int scale;  // pixels on screen per logical pixel
  void (*draw)(Canvas&);
  int shown_width = 0;   // the size the game shows the file at, when it
  int shown_height = 0;  // scales it; 0 for a file shown as it is
};

// The title and the 28 scene pictures.
std::span<const PictureFile> ScenePictures();
// The three button icons and the window icon.
std::span<const PictureFile> IconPictures();

// Draws the picture at its logical size over the given background colour.
Canvas DrawLogical(const PictureFile& picture, Colour background = palette::kInk);

// Draws the picture at its logical size and enlarges it to the file's size.
// A file that the game scales on showing is resampled so that, once shown,
// every logical pixel covers scale × scale pixels on screen.
Canvas Render(const PictureFile& picture);

}  // namespace pelun3::pictures
