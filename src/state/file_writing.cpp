#include "state/file_writing.h"

#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/file_descriptor.h"
#include "state/file_reading.h"
#include "state/game_error.h"

namespace pelun3 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRandomDigits = 16;
// A name that is taken again and again means someone is planting files at
// random names faster than the save can pick them; the save then gives up.
constexpr int kNameAttempts = 100;
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string RandomDigits(FileSystem& system) {
  unsigned char bytes[kRandomDigits / 2];
  if (!system.RandomBytes(bytes, sizeof bytes)) throw IoError(errno != 0 ? errno : EIO);
  constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  for (const unsigned char byte : bytes) {
    digits += kHex[byte >> 4];
    digits += kHex[byte & 15];
  }
  return digits;
}

// The rename that replaces a file needs only the folder's permission, so the
// save asks first whether the file itself may be written, as writing it in
// place would: 0, or the errno of the refusal. A file without any write bit
// was made read-only by the player and is refused even to root, which the
// system would let write anything (Windows keeps its read-only mark the same
// way against administrators).
int WriteRefusal(const fs::path& path, const struct stat& existing, FileSystem& system) {
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return system.Access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

// Makes a new temporary file beside `path`, writes the bytes, flushes them to
// the disk and closes it; returns its name. O_EXCL with O_NOFOLLOW refuses any
// name that is taken, a link included, so the file written is always one this
// save has just made. `predecessor` is the file it will replace, if any.
fs::path WriteTemporary(const fs::path& path, std::string_view bytes,
                        const struct stat* predecessor, FileSystem& system) {
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = TemporaryName(path, ::getpid(), RandomDigits(system));
    fd = system.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt + 1 == kNameAttempts)) throw IoError(errno);
  }
  FileDescriptor file(system, fd);
  const auto fail = [&](int error) {
    system.Unlink(temporary.c_str());
    throw IoError(error);
  };

  if (predecessor != nullptr) {
    // The new file is the old one's successor: it keeps the permission bits
    // the player gave it and, where the process may hand it on, its owner, so
    // a save run as root does not take the player's record away from them.
    if (predecessor->st_uid != ::geteuid() || predecessor->st_gid != ::getegid()) {
      [[maybe_unused]] const int kept_owner =
          system.Fchown(file.get(), predecessor->st_uid, predecessor->st_gid);
    }
    if (system.Fchmod(file.get(), predecessor->st_mode & 0777) != 0) fail(errno);
  }
  while (!bytes.empty()) {
    const ssize_t written = system.Write(file.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (system.Fsync(file.get()) != 0) fail(errno);
  if (const int error = file.Close(); error != 0) fail(error);
  return temporary;
}

// Makes a new name in the folder durable; a folder that cannot be synced is
// no error.
void SyncFolder(const fs::path& path, FileSystem& system) {
  const fs::path folder = path.parent_path();
  FileDescriptor descriptor(system, system.Open(folder.empty() ? "." : folder.c_str(),
                                                O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (descriptor.get() >= 0) system.Fsync(descriptor.get());
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

fs::path TemporaryName(const fs::path& path, pid_t pid, std::string_view random) {
  return path.parent_path() / ("." + path.filename().string() + "." + std::to_string(pid) + "." +
                               std::string(random) + std::string(kTemporarySuffix));
}

std::optional<pid_t> TemporaryFileOwner(std::string_view name) {
  // ".", NAME, ".", PID, ".", RANDOM, ".tmp", read from the end.
  if (name.size() < 1 + kTemporarySuffix.size() || name.front() != '.' ||
      name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
    return std::nullopt;
  }
  name.remove_suffix(kTemporarySuffix.size());
  if (name.size() < kRandomDigits + 1) return std::nullopt;
  const std::string_view random = name.substr(name.size() - kRandomDigits);
  for (const char c : random) {
    if (!IsHexDigit(c)) return std::nullopt;
  }
  name.remove_suffix(kRandomDigits);
  if (name.back() != '.') return std::nullopt;
  name.remove_suffix(1);
  const std::size_t dot = name.rfind('.');
  // The name of the file saved must not be empty.
  if (dot == std::string_view::npos || dot < 2) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (digits.empty() || digits.front() == '0' || error != std::errc() ||
      end != digits.data() + digits.size() || pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, FileSystem& system) {
  struct stat existing {};
  const bool replaces = system.Lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (replaces) {
    if (const int refusal = WriteRefusal(path, existing, system); refusal != 0)
      throw IoError(refusal);
  }
  const fs::path temporary = WriteTemporary(path, bytes, replaces ? &existing : nullptr, system);
  if (system.Rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    system.Unlink(temporary.c_str());
    throw IoError(error);
  }
  SyncFolder(path, system);
}

bool WriteFileIfAbsent(const fs::path& path, std::string_view bytes, FileSystem& system) {
  const fs::path temporary = WriteTemporary(path, bytes, nullptr, system);
  int error = system.RenameNoReplace(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
  bool temporary_left = error != 0;
  // A file system without a rename that refuses to replace: a hard link
  // never replaces either.
  if (error == EINVAL || error == ENOSYS)
    error = system.Link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
  if (temporary_left) system.Unlink(temporary.c_str());
  if (error == EEXIST) return false;
  if (error != 0) throw IoError(error);
  SyncFolder(path, system);
  return true;
}

void KeepDamagedCopy(const fs::path& path, FileSystem& system) {
  struct stat status {};
  if (system.Lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  const fs::path copy = path.string() + ".damaged";
  // A second name for the same file costs nothing whatever its size and never
  // replaces anything; the save that follows gives `path` a new file.
  if (system.Link(path.c_str(), copy.c_str()) == 0) {
    SyncFolder(copy, system);
    return;
  }
  if (errno == EEXIST) return;
  // A file system without hard links: a copy of the bytes. One too long to
  // read was never a record the game wrote.
  const FileContent content = ReadRegularFile(path, kMaxRecordFileBytes);
  if (content.bytes) WriteFileIfAbsent(copy, *content.bytes, system);
}

void RemoveAbandonedTemporaryFiles(const fs::path& folder, FileSystem& system) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::optional<pid_t> owner = TemporaryFileOwner(entry->path().filename().string());
    if (owner && !system.ProcessRuns(*owner)) system.Unlink(entry->path().c_str());
  }
}

}  // namespace pelun3
