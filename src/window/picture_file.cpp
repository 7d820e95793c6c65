// The file is read and decoded by our own decoder, not by QImageReader: Qt
// loads a truncated bitmap without an error and shows whatever memory held
// where the missing rows should be.
#include "window/picture_file.h"

#include <cstring>
#include <optional>
#include <string>

#include "media/bmp_decoder.h"
#include "media/file_bytes.h"
#include "state/game_error.h"
#include "state/path_text.h"
#include "window/picture_colours.h"

namespace pelun3 {

QImage LoadPictureFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) throw CannotOpenFileError(PathForMessage(path));
  DecodedPicture decoded;
  try {
    decoded = DecodeBmp(*bytes);
  } catch (const DamagedPictureError&) {
    // A damaged picture is told as a missing one: either way there is none.
    throw CannotOpenFileError(PathForMessage(path));
  }
  QImage paletted =
      PalettedPicture(decoded.pixels.data(), decoded.width, decoded.height, decoded.width);
  if (!paletted.isNull()) return paletted;
  QImage picture(decoded.width, decoded.height, QImage::Format_RGB32);
  if (picture.isNull()) throw CannotOpenFileError(PathForMessage(path));
  for (int row = 0; row < decoded.height; ++row) {
    std::memcpy(picture.scanLine(row),
                decoded.pixels.data() + static_cast<std::size_t>(row) * decoded.width,
                static_cast<std::size_t>(decoded.width) * sizeof(uint32_t));
  }
  return picture;
}

QImage PictureFileOrNone(const std::filesystem::path& path) {
  try {
    return LoadPictureFile(path);
  } catch (const GameError&) {
    return {};
  }
}

}  // namespace pelun3
