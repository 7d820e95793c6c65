// One game at a time on a records folder: an advisory lock (flock) on the
// folder itself, held for the life of the process and let go by the kernel
// however the process ends. A lock on a file in the folder would hold only as
// long as that file stays: a sync tool or a cleaner that deletes it, or puts
// something else in its place, lets the next copy lock a new file. The folder
// stays while the records are in it. The one place that makes these calls.
#pragma once

#include <filesystem>
#include <optional>

namespace pelun3 {

class RecordsLock {
 public:
  // Takes the lock on `folder`; nothing is made or written in it. Nothing
  // when another process holds the lock. Throws IoError when the folder
  // cannot be opened or locked: missing, no folder, a file system without
  // locks.
  static std::optional<RecordsLock> TryTake(const std::filesystem::path& folder);

  RecordsLock(RecordsLock&& other) noexcept;
  RecordsLock& operator=(RecordsLock&& other) noexcept;
  RecordsLock(const RecordsLock&) = delete;
  RecordsLock& operator=(const RecordsLock&) = delete;
  // Closing the folder lets the lock go.
  ~RecordsLock();

 private:
  explicit RecordsLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace pelun3
