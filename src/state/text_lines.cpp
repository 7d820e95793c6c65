#include "state/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "state/game_error.h"

namespace pelun3 {

namespace {

constexpr char kEndOfFile = 0x1A;
constexpr size_t kNumberBytes = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The rename that replaces a file needs only the folder's permission, so the
// save asks first whether the file itself may be written, as writing it in
// place would: 0, or the errno of the refusal. A file without any write bit
// was made read-only by the player and is refused even to root, which the
// system would let write anything (Windows keeps its read-only mark the same
// way against administrators).
int WriteRefusal(const std::filesystem::path& path, const struct stat& existing) {
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Closes a descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the errno of a failed close (0 on success).
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

TextLineReader::TextLineReader(std::string bytes) : bytes_(std::move(bytes)) {
  end_ = bytes_.find(kEndOfFile);
  if (end_ == std::string::npos) end_ = bytes_.size();
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError(errno);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError(errno);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

TextLineReader TextLineReader::FromFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFileIfPresent(path);
  if (!bytes) throw IoError(ENOENT);
  return TextLineReader(std::move(*bytes));
}

std::string TextLineReader::ReadLine() {
  if (pos_ >= end_) return {};
  size_t line_end = bytes_.find('\r', pos_);
  if (line_end == std::string::npos || line_end > end_) line_end = end_;
  std::string line = bytes_.substr(pos_, line_end - pos_);
  pos_ = line_end;
  if (pos_ < end_) {
    ++pos_;  // the CR
    if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
  }
  return line;
}

int32_t TextLineReader::ReadNumber() {
  int32_t partial = 0;
  return ReadNumber(partial);
}

int32_t TextLineReader::ReadNumber(int32_t& partial) {
  partial = 0;
  while (pos_ < end_ && IsBlank(bytes_[pos_])) ++pos_;
  if (pos_ >= end_) return 0;  // past the end every number reads as 0

  size_t run_end = pos_;
  while (run_end < end_ && run_end - pos_ < kNumberBytes &&
         static_cast<unsigned char>(bytes_[run_end]) > ' ') {
    ++run_end;
  }
  const std::string_view run(bytes_.data() + pos_, run_end - pos_);

  // The rest of the line, its line end included, belongs to this number.
  pos_ = run_end;
  ReadLine();

  size_t i = 0;
  const bool negative = !run.empty() && run[0] == '-';
  if (!run.empty() && (run[0] == '-' || run[0] == '+')) i = 1;
  int64_t value = 0;
  bool valid = i < run.size();
  for (; i < run.size(); ++i) {
    const char c = run[i];
    const int64_t next = value * 10 + (c - '0');
    if (c < '0' || c > '9' || (negative ? -next < INT32_MIN : next > INT32_MAX)) {
      valid = false;
      break;
    }
    value = next;
  }
  partial = static_cast<int32_t>(negative ? -value : value);
  if (!valid) throw NotANumberError();
  return partial;
}

void TextLineWriter::Line(std::string_view text) {
  bytes_.append(text);
  bytes_.append("\r\n");
}

void TextLineWriter::Number(int32_t value) { Line(std::to_string(value)); }

void TextLineWriter::WriteTo(const std::filesystem::path& path) const {
  WriteFileAtomically(path, bytes_);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path temporary =
      path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                            std::to_string(counter++) + ".tmp");
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    throw IoError(error);
  };

  struct stat existing {};
  const bool replaces = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (replaces) {
    if (const int refusal = WriteRefusal(path, existing); refusal != 0) throw IoError(refusal);
  }

  // The name holds this process's id, so a file already there is what a save
  // killed before its rename left behind (the id reused after a restart):
  // overwrite it rather than fail the save for good.
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) throw IoError(errno);
  if (replaces) {
    // The new file is the old one's successor: it keeps the permission bits
    // the player gave it and, where the process may hand it on, its owner, so
    // a save run as root does not take the player's record away from them.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
      [[maybe_unused]] const int kept_owner = ::fchown(file.get(), existing.st_uid, existing.st_gid);
    }
    if (::fchmod(file.get(), existing.st_mode & 0777) != 0) fail(errno);
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (::fsync(file.get()) != 0) fail(errno);
  if (const int error = file.Close(); error != 0) fail(error);
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);

  // Make the rename itself durable; a folder that cannot be synced is no error.
  FileDescriptor folder(::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace pelun3
