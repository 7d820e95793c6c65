// What the process keeps of its session beside the game's numbers: the lock
// on the records folder, and how the session's end has gone so far.
#pragma once

#include <optional>
#include <string>

#include "core/records_lock.h"

namespace pelun3 {

struct Session {
  // Held from start-up to the end of the process; empty when no lock could
  // be made (the game then plays as it always has).
  std::optional<RecordsLock> records_lock;
  // Start-up found another copy of the game playing on the same records; the
  // program ends without opening its window.
  bool another_copy_running = false;
  // A close failed to write the achievements; the next close that fails
  // asks whether to end without them.
  bool close_failed = false;
  // The bytes of ex.dat that the end of a run wrote last; empty before.
  std::string achievements_at_last_run_end;
};

}  // namespace pelun3
