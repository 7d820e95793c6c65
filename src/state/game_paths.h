// Where the game's files live: "dat" and "cg" beside the executable, and the
// results sheet in the executable's own folder. Never the current directory.
#pragma once

#include <filesystem>
#include <string>

namespace pelun3 {

class GamePaths {
 public:
  GamePaths() = default;
  explicit GamePaths(std::filesystem::path executable_dir) : dir_(std::move(executable_dir)) {}

  const std::filesystem::path& ExecutableDir() const { return dir_; }
  std::filesystem::path Data(const std::string& file) const { return dir_ / "dat" / file; }
  std::filesystem::path Picture(const std::string& file) const { return dir_ / "cg" / file; }
  // "結果.txt"; the name is UTF-8 on Linux, the content Shift_JIS.
  std::filesystem::path ResultsSheet() const { return dir_ / "結果.txt"; }

 private:
  std::filesystem::path dir_;
};

}  // namespace pelun3
