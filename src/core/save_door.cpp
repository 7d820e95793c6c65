/*
 * Runs the write at once in the caller's thread and lets its exceptions through.
 */
#include "core/save_door.h"

namespace pelun3 {

namespace {

class WritingDoor final : public SaveDoor {
 public:
  void Save(const std::function<void()>& write) override { write(); }
};

}  // namespace

SaveDoor& WritingSaveDoor() {
  static WritingDoor door;
  return door;
}

}  // namespace pelun3
