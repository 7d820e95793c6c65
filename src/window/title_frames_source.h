// The title flicker's frames as the window holds them: the title picture is
// read at start-up, its frames are drawn when the flicker first shows one
// (after the window's first frame, which has no title on it), let go once the
// flicker stops, and drawn again from the picture's file should it start
// again.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>

#include "window/title_frames.h"

namespace pelun3 {

class TitleFramesSource {
 public:
  // Reads `file`, whose frames are for an area of `area` picture pixels;
  // throws CannotOpenFileError as LoadPictureFile does.
  void Load(std::filesystem::path file, QSize area);

  // The frame of `placement` (TitleFrames::Frame). The first frame asked for
  // draws all four and lets the title region go; the first after LetGo
  // reads the file again; a file gone or damaged since start-up
  // leaves the flicker without frames, as a title picture that never loaded
  // does, and the file is not read again until the next LetGo.
  const QImage& Frame(int32_t placement);

  // The flicker has stopped: its frames (0.21 MiB) are let go, all but the
  // one a picture area may still share until its next picture.
  void LetGo();

 private:
  std::filesystem::path file_;
  QSize area_;
  // The title region until its frames are drawn.
  QImage region_;
  TitleFrames frames_;
  bool let_go_ = false;
};

}  // namespace pelun3
