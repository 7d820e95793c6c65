#include "window/picture_file.h"

#include <QImageReader>

#include "state/game_error.h"
#include "window/qt_text.h"

namespace pelun3 {

QImage LoadPictureFile(const std::filesystem::path& path) {
  QImageReader reader(QString::fromStdString(path.string()));
  reader.setDecideFormatFromContent(true);
  QImage picture = reader.read();
  if (picture.isNull()) throw CannotOpenFileError(PathForMessage(path));
  return picture;
}

}  // namespace pelun3
