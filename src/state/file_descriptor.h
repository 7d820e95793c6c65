// A descriptor that is closed on every way out of a scope, through the file
// system seam that opened it.
#pragma once

#include <cerrno>

#include "state/file_system.h"

namespace pelun3 {

class FileDescriptor {
 public:
  FileDescriptor(FileSystem& system, int fd) : system_(system), fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) system_.Close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and reports the errno of a failed close (0 on success).
  int Close() {
    const int result = system_.Close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  FileSystem& system_;
  int fd_;
};

}  // namespace pelun3
