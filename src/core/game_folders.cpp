#include "core/game_folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/file_reading.h"
#include "state/file_writing.h"
#include "state/game_error.h"
#include "state/path_text.h"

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
    if (error == EEXIST && ::stat(level->c_str(), &status) == 0 && S_ISDIR(status.st_mode))
      continue;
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

void CopyIfMissing(const fs::path& clean, const fs::path& file) {
  if (NameTaken(file)) return;
  const std::optional<std::string> bytes = ReadFileIfPresent(clean);
  if (!bytes) return;
  // A file of that name that turned up meanwhile is the player's: it stays.
  WriteFileIfAbsent(file, *bytes);
}

// Runs `step`; its error box names `path` on a second line, as the boxes of
// the records do.
template <typename Step>
void NamingOnError(const fs::path& path, Step&& step) {
  try {
    step();
  } catch (const GameError& error) {
    throw NamingPath(error, path);
  }
}

}  // namespace

fs::path ExecutableFolder() {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length < 0) break;
    if (static_cast<size_t>(length) < target.size()) {
      target.resize(static_cast<size_t>(length));
      return fs::path(target).parent_path();
    }
    target.resize(target.size() * 2);
  }
  // Without /proc: the name the program was started by, made absolute
  // against the folder it was started in, which nothing has changed yet.
  const char* started_as = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
  if (started_as == nullptr) return {};
  char* resolved = ::realpath(started_as, nullptr);
  if (resolved == nullptr) return {};
  const fs::path executable(resolved);
  ::free(resolved);
  return executable.parent_path();
}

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

fs::path SettingsFolder(const Environment& environment) {
  if (const auto config_home = AbsoluteFolder(environment, "XDG_CONFIG_HOME")) {
    return *config_home / "pelun3";
  }
  if (const auto home = AbsoluteFolder(environment, "HOME")) return *home / ".config" / "pelun3";
  return {};
}

GamePaths ChooseGamePaths(const fs::path& executable_dir, const Environment& environment,
                          const InstallLayout& layout) {
  std::error_code ignored;
  if (fs::is_directory(executable_dir / "dat", ignored)) return GamePaths(executable_dir);
  const fs::path data_root = (executable_dir / layout.data_from_executable).lexically_normal();
  return GamePaths::Installed(data_root / "dat", data_root / "cg", RecordsFolder(environment));
}

void RemoveAbandonedSaves(const GamePaths& paths) {
  if (paths.RecordsFolder().empty()) return;
  RemoveAbandonedTemporaryFiles(paths.RecordsFolder());
  const fs::path sheet_folder = paths.ResultsSheet().parent_path();
  if (sheet_folder != paths.RecordsFolder()) RemoveAbandonedTemporaryFiles(sheet_folder);
}

void SeedRecordsFolder(const GamePaths& paths) {
  if (paths.Portable()) return;
  if (paths.RecordsFolder().empty()) throw IoError(ENOENT);
  NamingOnError(paths.RecordsFolder(), [&] { MakeFolder(paths.RecordsFolder()); });
  for (const char* file : {"my.dat", "ex.dat"}) {
    NamingOnError(paths.Record(file),
                  [&] { CopyIfMissing(paths.CleanRecord(file), paths.Record(file)); });
  }
}

}  // namespace pelun3
