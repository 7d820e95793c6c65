// The save door while a run is recorded: every save goes through the door
// it replaces, and the recorder is told whether it went through.
#pragma once

#include "core/save_door.h"
#include "replay/run_recorder.h"

namespace pelun3::replay {

class RecordedSaves final : public SaveDoor {
 public:
  RecordedSaves(SaveDoor& door, RunRecorder& recorder) : door_(door), recorder_(recorder) {}
  void Save(const std::function<void()>& write) override;

 private:
  SaveDoor& door_;
  RunRecorder& recorder_;
};

}  // namespace pelun3::replay
