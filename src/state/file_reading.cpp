#include "state/file_reading.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "state/file_descriptor.h"
#include "state/game_error.h"

namespace pelun3 {

FileContent ReadRegularFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileSystem& system = SystemFileSystem();
  // O_NONBLOCK lets a FIFO open at once instead of waiting for a writer; on a
  // regular file it changes nothing.
  FileDescriptor file(system,
                      system.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (file.get() < 0) return {std::nullopt, errno};
  struct stat status {};
  if (system.Fstat(file.get(), &status) != 0) return {std::nullopt, errno};
  if (S_ISDIR(status.st_mode)) return {std::nullopt, EISDIR};
  if (!S_ISREG(status.st_mode)) return {std::nullopt, ENOENT};
  if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > max_bytes) {
    return {std::nullopt, EFBIG};
  }

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  // The file may grow while it is read: the cap holds whatever the size said.
  for (;;) {
    const ssize_t got = system.Read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, errno};
    }
    if (got == 0) break;
    if (static_cast<std::size_t>(got) > max_bytes - bytes.size()) return {std::nullopt, EFBIG};
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return {std::move(bytes), 0};
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path) {
  FileContent content = ReadRegularFile(path, kMaxRecordFileBytes);
  if (content.error == ENOENT) return std::nullopt;
  if (content.error != 0) throw IoError(content.error);
  return std::move(content.bytes);
}

}  // namespace pelun3
