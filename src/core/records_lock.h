// One game at a time on a records folder: an advisory lock (flock) on a lock
// file in the folder, held for the life of the process and let go by the
// kernel however the process ends. The one place that makes these calls.
#pragma once

#include <filesystem>
#include <optional>

namespace pelun3 {

class RecordsLock {
 public:
  // Takes the lock on `file`, which is made empty when it is missing and is
  // never written. Nothing when another process holds the lock. Throws
  // IoError when the file cannot be opened or locked: a folder, a link or
  // anything but a plain file in its place, a read-only folder, a file
  // system without locks.
  static std::optional<RecordsLock> TryTake(const std::filesystem::path& file);

  RecordsLock(RecordsLock&& other) noexcept;
  RecordsLock& operator=(RecordsLock&& other) noexcept;
  RecordsLock(const RecordsLock&) = delete;
  RecordsLock& operator=(const RecordsLock&) = delete;
  // Closing the file lets the lock go.
  ~RecordsLock();

 private:
  explicit RecordsLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace pelun3
