// Reading the game's pictures (Windows bitmaps in the cg folder).
#pragma once

#include <QImage>
#include <filesystem>

namespace pelun3 {

// The picture in `path`. A file that is missing, cannot be read, or holds no
// picture that decodes whole (cut short, a header promising more than the
// file holds, broken pixel data) throws CannotOpenFileError naming the full
// path. A picture of at most 256 colours comes at one byte a pixel
// (PalettedPicture), any other in Format_RGB32.
QImage LoadPictureFile(const std::filesystem::path& path);

// The same, or a null image when there is none: for the icons, which have a
// drawn or no picture in the place of a missing file. The path is read as
// bytes, so a folder named in Shift_JIS works, which Qt's own loading from a
// QString path cannot do.
QImage PictureFileOrNone(const std::filesystem::path& path);

}  // namespace pelun3
