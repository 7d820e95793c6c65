// Where the game's files live, decided once at start-up (core/game_folders.h)
// and handed to the rules: the read-only game data (tables, sounds, the clean
// record files), the pictures, and the player's own files (my.dat, ex.dat and
// the results sheet). Every path is absolute, never the current directory.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "state/game_error.h"

namespace pelun3 {

class GamePaths {
 public:
  GamePaths() = default;

  // Portable, as Parts 1.2 to 1.4 describe the game: "dat" and "cg" beside
  // the executable, the records in "dat", the results sheet beside the
  // executable.
  explicit GamePaths(const std::filesystem::path& executable_dir)
      : data_dir_(executable_dir / "dat"),
        picture_dir_(executable_dir / "cg"),
        records_dir_(executable_dir / "dat"),
        sheet_dir_(executable_dir),
        portable_(true) {}

  // Installed: the data and the pictures from the install tree, the player's
  // files in `records_dir`. An empty `records_dir` means that no folder for
  // them could be found (neither XDG_DATA_HOME nor HOME).
  static GamePaths Installed(std::filesystem::path data_dir, std::filesystem::path picture_dir,
                             std::filesystem::path records_dir) {
    GamePaths paths;
    paths.data_dir_ = std::move(data_dir);
    paths.picture_dir_ = std::move(picture_dir);
    paths.records_dir_ = records_dir;
    paths.sheet_dir_ = std::move(records_dir);
    paths.portable_ = false;
    return paths;
  }

  bool Portable() const { return portable_; }

  // A table or a sound, read only.
  std::filesystem::path Data(const std::string& file) const { return data_dir_ / file; }
  // A picture, read only.
  std::filesystem::path Picture(const std::string& file) const { return picture_dir_ / file; }
  // The clean my.dat or ex.dat that a first start copies into the records
  // folder; in the portable game the build has put them in place already.
  std::filesystem::path CleanRecord(const std::string& file) const { return data_dir_ / file; }

  // The folder of the player's files; empty when none could be found.
  const std::filesystem::path& RecordsFolder() const { return records_dir_; }
  // The player's my.dat or ex.dat. Without a records folder every use fails
  // as a file that cannot be opened, so nothing is read from or written to
  // the current folder instead.
  std::filesystem::path Record(const std::string& file) const {
    if (records_dir_.empty()) throw IoError(ENOENT);
    return records_dir_ / file;
  }
  // "結果.txt" beside the records; the name is UTF-8 on Linux, the content
  // Shift_JIS. Beside the executable in the portable game.
  std::filesystem::path ResultsSheet() const {
    if (sheet_dir_.empty()) throw IoError(ENOENT);
    return sheet_dir_ / "結果.txt";
  }

 private:
  std::filesystem::path data_dir_;
  std::filesystem::path picture_dir_;
  std::filesystem::path records_dir_;
  std::filesystem::path sheet_dir_;
  bool portable_ = false;
};

}  // namespace pelun3
