#include "core/records_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "state/game_error.h"

namespace pelun3 {

std::optional<RecordsLock> RecordsLock::TryTake(const std::filesystem::path& folder) {
  // A folder only: a link to one is followed, as the records are written
  // through it too; anything else is refused by the open itself.
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw IoError(errno);
  RecordsLock lock(descriptor);
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw IoError(errno);
  }
  return lock;
}

RecordsLock::RecordsLock(RecordsLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

RecordsLock& RecordsLock::operator=(RecordsLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

RecordsLock::~RecordsLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace pelun3
