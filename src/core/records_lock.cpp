#include "core/records_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/game_error.h"

namespace pelun3 {

std::optional<RecordsLock> RecordsLock::TryTake(const std::filesystem::path& file) {
  // No link is followed and nothing blocks: a planted FIFO must not hang the
  // start, and a planted link must not make a file elsewhere.
  const int descriptor =
      ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (descriptor < 0) throw IoError(errno);
  RecordsLock lock(descriptor);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) throw IoError(errno);
  if (!S_ISREG(status.st_mode)) throw IoError(EINVAL);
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
