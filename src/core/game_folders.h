// Which folder holds what, decided once at start-up, and the first start's
// copy of the clean records. Two ways to run:
//   - portable: a folder "dat" beside the executable. Everything is where
//     Parts 1.2 to 1.4 put it, beside the executable.
//   - installed: no "dat" beside the executable. The read-only game data lies
//     in the install tree at a fixed place relative to the executable (so an
//     unpacked package works wherever it lies), and the player's my.dat,
//     ex.dat and 結果.txt live in $XDG_DATA_HOME/pelun3 (by default
//     ~/.local/share/pelun3). Nothing is ever written into the install tree.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "state/game_paths.h"

namespace pelun3 {

// The folder of the running executable, taken as the bytes the system gives
// for it (the target of /proc/self/exe) and never converted as text, so that a
// folder named in Shift_JIS, as many zip tools leave it, is found as it is.
// Empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// The value of an environment variable, or nothing when it is not set. The
// program passes getenv; tests pass a table, so they need no real HOME.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
Environment ProcessEnvironment();

// The folder of the game data (with "dat" and "cg" in it) relative to the
// executable's folder in an install tree, as the build's install rules lay it
// out: "../share/games/pelun3" for <prefix>/games/pelun3.
struct InstallLayout {
  std::filesystem::path data_from_executable;
};

// The folder for the player's files: $XDG_DATA_HOME/pelun3, or
// $HOME/.local/share/pelun3 when XDG_DATA_HOME is unset, empty or relative (the
// XDG base directory rules ignore a relative one). Empty when neither gives
// an absolute folder.
std::filesystem::path RecordsFolder(const Environment& environment);

// The folder for the player's settings, portable or installed alike:
// $XDG_CONFIG_HOME/pelun3, or $HOME/.config/pelun3 when XDG_CONFIG_HOME is
// unset, empty or relative. Empty when neither gives an absolute folder.
std::filesystem::path SettingsFolder(const Environment& environment);

// Portable when `executable_dir` holds a folder "dat", installed otherwise.
GamePaths ChooseGamePaths(const std::filesystem::path& executable_dir,
                          const Environment& environment, const InstallLayout& layout);

// The first start of an installed game: creates the records folder (each
// missing level with mode 0700, as the XDG rules ask) and copies the clean
// my.dat and ex.dat in where they are missing. A copy is written whole to a
// temporary file first and then given its name without ever replacing a file
// that is there, so a start killed at any moment leaves no torn record and a
// player's file is never overwritten. A clean file that is missing from the
// install tree is not copied: start-up then finds the record missing, as the
// portable game does. Does nothing for the portable game, whose build puts the
// clean files in place.
//
// Throws IoError with the error number when the folder cannot be made or a
// copy cannot be written (no HOME, a file in the folder's place, no
// permission). What was copied before stays.
void SeedRecordsFolder(const GamePaths& paths);

// Removes the temporary files that saves killed before their rename left in
// the folders of the player's files (those of processes that no longer run).
// Never fails.
void RemoveAbandonedSaves(const GamePaths& paths);

}  // namespace pelun3
