// Pictures that the status refresh could not load. The refresh repeats every
// 10 ms, so a missing picture must not keep a level-up, a death or the last
// battle from taking effect, or every tick would meet it again: the step goes
// on without its picture, and the first failure is raised once the refresh is
// complete, for the window to show in its error box.
#pragma once

#include <exception>
#include <string>

#include "core/screen.h"

namespace pelun3 {

class DeferredPictureErrors {
 public:
  explicit DeferredPictureErrors(Screen& screen) : screen_(screen) {}

  // Loads the picture into cg; a GameError is kept instead of thrown.
  void LoadPicture(const std::string& file);

  // Throws the first error kept, as it was thrown, if there is one.
  void RethrowFirst() const;

 private:
  Screen& screen_;
  std::exception_ptr first_;
};

}  // namespace pelun3
