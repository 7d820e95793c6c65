#include "core/game_folders.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/game_error.h"
#include "state/text_lines.h"

namespace pelun3 {

namespace fs = std::filesystem;

namespace {

// An environment variable that names an absolute folder, or nothing.
std::optional<fs::path> AbsoluteFolder(const Environment& environment, const std::string& name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  const fs::path folder(*value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

// Makes `folder` and every missing folder above it, each with mode 0700. A
// folder that is already there keeps its mode.
void MakeFolder(const fs::path& folder) {
  std::vector<fs::path> missing;
  for (fs::path level = folder;; level = level.parent_path()) {
    struct stat status {};
    if (::stat(level.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) throw IoError(ENOTDIR);
      break;
    }
    if (errno != ENOENT) throw IoError(errno);
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    if (::mkdir(level->c_str(), 0700) == 0) continue;
    const int error = errno;
    // Another start may have made it meanwhile; only a folder will do.
    struct stat status {};
    if (error == EEXIST && ::stat(level->c_str(), &status) == 0 && S_ISDIR(status.st_mode)) continue;
    throw IoError(error);
  }
}

// Whether anything (a file, a folder, even a broken link) has the name.
bool NameTaken(const fs::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) == 0) return true;
  if (errno == ENOENT) return false;
  throw IoError(errno);
}

// Gives the finished temporary file the record's name unless that name is
// taken: a rename that refuses to replace, or on a file system without one a
// hard link (which never replaces either) and the temporary's removal.
void NameWithoutReplacing(const fs::path& temporary, const fs::path& file) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    error = ::link(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
  }
  ::unlink(temporary.c_str());
  // A file of that name that turned up meanwhile is the player's: it stays.
  if (error != 0 && error != EEXIST) throw IoError(error);
}

void CopyIfMissing(const fs::path& clean, const fs::path& file) {
  if (NameTaken(file)) return;
  const std::optional<std::string> bytes = ReadFileIfPresent(clean);
  if (!bytes) return;
  // The process id keeps two first starts at once apart.
  const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".first-start." +
                                                   std::to_string(::getpid()));
  WriteFileAtomically(temporary, *bytes);
  NameWithoutReplacing(temporary, file);
  // Make the new name durable; a folder that cannot be synced is no error.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

fs::path RecordsFolder(const Environment& environment) {
  if (const auto data_home = AbsoluteFolder(environment, "XDG_DATA_HOME")) {
    return *data_home / "pelun3";
  }
  if (const auto home = AbsoluteFolder(environment, "HOME")) {
    return *home / ".local" / "share" / "pelun3";
  }
  return {};
}

GamePaths ChooseGamePaths(const fs::path& executable_dir, const Environment& environment,
                          const InstallLayout& layout) {
  std::error_code ignored;
  if (fs::is_directory(executable_dir / "dat", ignored)) return GamePaths(executable_dir);
  const fs::path data_root = (executable_dir / layout.data_from_executable).lexically_normal();
  return GamePaths::Installed(data_root / "dat", data_root / "cg", RecordsFolder(environment));
}

void SeedRecordsFolder(const GamePaths& paths) {
  if (paths.Portable()) return;
  if (paths.RecordsFolder().empty()) throw IoError(ENOENT);
  MakeFolder(paths.RecordsFolder());
  for (const char* file : {"my.dat", "ex.dat"}) {
    CopyIfMissing(paths.CleanRecord(file), paths.Record(file));
  }
}

}  // namespace pelun3
