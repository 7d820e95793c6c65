/*
 * Holds either the region or the frames drawn from it: a non-null region means drawing is still
 * due.
 */
#include "window/title_frames_source.h"

#include <utility>

#include "window/picture_file.h"

namespace pelun3 {

void TitleFramesSource::Load(std::filesystem::path file, QSize area) {
  // Read first: if this throws, the earlier picture's members are untouched.
  region_ = TitleRegion(LoadPictureFile(file));
  frames_ = TitleFrames();
  file_ = std::move(file);
  area_ = area;
  let_go_ = false;
}

const QImage& TitleFramesSource::Frame(int32_t placement) {
  if (let_go_) {
    // Cleared before reading, so a failed read isn't retried at each tick.
    let_go_ = false;
    region_ = TitleRegion(PictureFileOrNone(file_));
  }
  if (!region_.isNull()) {
    frames_ = TitleFrames(region_, area_);
    region_ = QImage();
  }
  return frames_.Frame(placement);
}

void TitleFramesSource::LetGo() {
  if (file_.empty()) return;
  region_ = QImage();
  frames_ = TitleFrames();
  let_go_ = true;
}

}  // namespace pelun3
