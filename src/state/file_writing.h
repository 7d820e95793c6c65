// How the game writes its files: whole, through a temporary file of its own
// in the target's folder, flushed and then given the target's name, so that a
// failed or killed save leaves the previous file whole. The temporary file is
// created new under a name nobody can guess (it never opens a file someone
// else put there, nor follows a link), and it is the only file whose owner and
// mode a save sets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "state/file_system.h"

namespace pelun3 {

// Writes `bytes` to `path`, replacing what is there. The new file keeps the
// permission bits and, where the process may hand it on, the owner of the
// regular file it replaces; a link in the file's place is replaced, never
// followed. Throws IoError with the errno; a file without any write bit is
// refused (EACCES) and stays as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileSystem& system = SystemFileSystem());

// Gives `path` the bytes unless anything at all has that name: the file that
// is there, even a broken link, is never replaced. Returns whether it wrote.
// Throws IoError with the errno.
bool WriteFileIfAbsent(const std::filesystem::path& path, std::string_view bytes,
                       FileSystem& system = SystemFileSystem());

// Keeps the regular file at `path` as it is now under the name PATH.damaged
// beside it, before a save writes over a file that failed to load. A file
// already there under that name is an older copy and stays; without a regular
// file at `path` there is nothing to keep. Throws IoError with the errno.
void KeepDamagedCopy(const std::filesystem::path& path, FileSystem& system = SystemFileSystem());

// The temporary file's name for a save to `path` by process `pid`:
// ".NAME.PID.RANDOM.tmp" beside it, RANDOM being 16 hexadecimal digits.
std::filesystem::path TemporaryName(const std::filesystem::path& path, pid_t pid,
                                    std::string_view random);

// The process whose save a file of that name is the temporary of, or nothing
// when the name is not one of a save.
std::optional<pid_t> TemporaryFileOwner(std::string_view file_name);

// Removes from `folder` the temporary files that saves of processes that no
// longer run left behind (a save killed before its rename). Those of a
// running process stay, and nothing else is touched. Never fails.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder,
                                   FileSystem& system = SystemFileSystem());

}  // namespace pelun3
