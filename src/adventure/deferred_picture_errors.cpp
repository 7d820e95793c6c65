// Loading pictures for the status refresh without letting a failure cut a
// step short.
#include "adventure/deferred_picture_errors.h"

#include "state/game_error.h"

namespace pelun3 {

void DeferredPictureErrors::LoadPicture(const std::string& file) {
  try {
    screen_.LoadPicture(file);
  } catch (const GameError&) {
    if (!first_) first_ = std::current_exception();
  }
}

void DeferredPictureErrors::RethrowFirst() const {
  if (first_) std::rethrow_exception(first_);
}

}  // namespace pelun3
