// Reading the game's pictures (Windows bitmaps in the cg folder).
#pragma once

#include <QImage>
#include <filesystem>

namespace pelun3 {

// The picture in `path`. A file that is missing, cannot be read, or holds no
// picture that decodes whole (cut short, a header promising more than the
// file holds, broken pixel data) throws CannotOpenFileError naming the full
// path.
QImage LoadPictureFile(const std::filesystem::path& path);

}  // namespace pelun3
