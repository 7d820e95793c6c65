// The real file system, watched: every call of a save passes through to the
// system and is written down in order, with the descriptor or path it was
// about, so a test can say "the new file got the old owner, then was synced,
// then renamed". A test overrides a call to put a fault or a fake answer in
// its place.
#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>

#include "state/file_system.h"

namespace pelun3::testing {

class RecordingFileSystem : public FileSystem {
 public:
  struct Call {
    std::string name;  // "open", "fchown", "fsync", "rename", ...
    std::string path;  // the path the call named, the first one for a rename
    int fd = -1;       // the descriptor it used or, for open, returned
    long detail = 0;   // open's flags, fchmod's mode, fchown's owner
  };

  const std::vector<Call>& Calls() const { return calls_; }

  int Open(const char* path, int flags, mode_t mode) override {
    const int fd = real_.Open(path, flags, mode);
    calls_.push_back({"open", path, fd, flags});
    return fd;
  }
  int Fstat(int fd, struct stat* status) override {
    calls_.push_back({"fstat", "", fd});
    return real_.Fstat(fd, status);
  }
  int Lstat(const char* path, struct stat* status) override {
    calls_.push_back({"lstat", path});
    return real_.Lstat(path, status);
  }
  int Access(const char* path, int how) override {
    calls_.push_back({"access", path});
    return real_.Access(path, how);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    calls_.push_back({"read", "", fd});
    return real_.Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t size) override {
    calls_.push_back({"write", "", fd});
    return real_.Write(fd, buffer, size);
  }
  int Fchmod(int fd, mode_t mode) override {
    calls_.push_back({"fchmod", "", fd, static_cast<long>(mode)});
    return real_.Fchmod(fd, mode);
  }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    calls_.push_back({"fchown", "", fd, static_cast<long>(owner)});
    return real_.Fchown(fd, owner, group);
  }
  int Fsync(int fd) override {
    calls_.push_back({"fsync", "", fd});
    return real_.Fsync(fd);
  }
  int Close(int fd) override {
    calls_.push_back({"close", "", fd});
    return real_.Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    calls_.push_back({"rename", from});
    return real_.Rename(from, to);
  }
  int RenameNoReplace(const char* from, const char* to) override {
    calls_.push_back({"rename-noreplace", from});
    return real_.RenameNoReplace(from, to);
  }
  int Link(const char* from, const char* to) override {
    calls_.push_back({"link", from});
    return real_.Link(from, to);
  }
  int Unlink(const char* path) override {
    calls_.push_back({"unlink", path});
    return real_.Unlink(path);
  }
  bool RandomBytes(void* buffer, std::size_t size) override {
    return real_.RandomBytes(buffer, size);
  }
  bool ProcessRuns(pid_t pid) override { return real_.ProcessRuns(pid); }

 private:
  FileSystem& real_ = SystemFileSystem();
  std::vector<Call> calls_;
};

}  // namespace pelun3::testing
