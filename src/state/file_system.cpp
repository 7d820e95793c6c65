/*
 * Hands file operations straight to the kernel and leaves errno as the call set it, so callers
 * must read it before their next call; short reads and writes and EINTR are theirs to handle,
 * except in RandomBytes, which loops.
 */
#include "state/file_system.h"

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/random.h>
#include <unistd.h>

namespace pelun3 {

namespace {

class SystemCalls final : public FileSystem {
 public:
  int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  int Fstat(int fd, struct stat* status) override { return ::fstat(fd, status); }
  int Lstat(const char* path, struct stat* status) override { return ::lstat(path, status); }
  int Access(const char* path, int how) override {
    // Plain access would judge by the real ids, while opening a file goes by the effective ones.
    return ::faccessat(AT_FDCWD, path, how, AT_EACCESS);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  ssize_t Write(int fd, const void* buffer, std::size_t size) override {
    return ::write(fd, buffer, size);
  }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return ::rename(from, to); }
  int RenameNoReplace(const char* from, const char* to) override {
    // The kernel checks and renames in one step, so a file that appears meanwhile is not
    // overwritten.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
  }
  int Link(const char* from, const char* to) override { return ::link(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
  bool RandomBytes(void* buffer, std::size_t size) override {
    auto* bytes = static_cast<unsigned char*>(buffer);
    // getrandom may give fewer bytes than asked: if 1000 are wanted and 600 come, the next turn
    // asks for 400 more.
    while (size > 0) {
      const ssize_t got = ::getrandom(bytes, size, 0);
      if (got < 0) {
        if (errno == EINTR) continue;
        // errno still holds the reason, which RandomDigits puts in its IoError.
        return false;
      }
      bytes += got;
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }
  // A process of another user answers EPERM, and it runs all the same.
  bool ProcessRuns(pid_t pid) override { return ::kill(pid, 0) == 0 || errno == EPERM; }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemCalls calls;
  return calls;
}

}  // namespace pelun3
