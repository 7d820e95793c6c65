// The system calls through which the game reads and writes its files, one
// virtual function each, so that a test can watch them in order or put a fault
// in the place of one. Each returns what the system call returns and leaves
// errno as it leaves it; the game's own code maps errors to IoError. Whether a
// process still runs is here too: it tells a killed save's temporary file.
#pragma once

#include <cstddef>

#include <sys/stat.h>
#include <sys/types.h>

namespace pelun3 {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual int Fstat(int fd, struct stat* status) = 0;
  virtual int Lstat(const char* path, struct stat* status) = 0;
  virtual int Access(const char* path, int how) = 0;  // faccessat with the effective ids
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t Write(int fd, const void* buffer, std::size_t size) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  // A rename that fails with EEXIST rather than replace what has the name.
  virtual int RenameNoReplace(const char* from, const char* to) = 0;
  virtual int Link(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  // Fills `buffer` with bytes no one can predict; false when it cannot.
  virtual bool RandomBytes(void* buffer, std::size_t size) = 0;
  virtual bool ProcessRuns(pid_t pid) = 0;
};

// The real system calls.
FileSystem& SystemFileSystem();

}  // namespace pelun3
