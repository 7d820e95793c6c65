#include "window/title_frames_source.h"

#include <utility>

#include "window/picture_file.h"

namespace pelun3 {

void TitleFramesSource::Load(std::filesystem::path file, QSize area) {
  frames_ = TitleFrames(TitleRegion(LoadPictureFile(file)), area);
  file_ = std::move(file);
  area_ = area;
  let_go_ = false;
}

const QImage& TitleFramesSource::Frame(int32_t placement) {
  if (let_go_) {
    let_go_ = false;
    frames_ = TitleFrames(TitleRegion(PictureFileOrNone(file_)), area_);
  }
  return frames_.Frame(placement);
}

void TitleFramesSource::LetGo() {
  if (file_.empty()) return;
  frames_ = TitleFrames();
  let_go_ = true;
}

}  // namespace pelun3
