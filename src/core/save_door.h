// The one door every save of the rules passes (the record entry, the record
// reset, the achievements at a run's end and at the close). Whether a save
// failed changes what the rules do next, so a recorded run notes it there,
// and a replay takes it from the log there instead of writing anything.
#pragma once

#include <functional>

namespace pelun3 {

class SaveDoor {
 public:
  virtual ~SaveDoor() = default;
  // Runs `write`, or does what a run of it did; a failure throws GameError.
  virtual void Save(const std::function<void()>& write) = 0;
};

// The game's own door: it writes.
SaveDoor& WritingSaveDoor();

}  // namespace pelun3
