// How the game reads a file from outside: whole, only when it is a regular
// file, never waiting on it and never more than a cap. A FIFO, a device or a
// socket in a file's place would otherwise block the game before its window
// shows, or feed it without end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pelun3 {

// No record or table of the game comes near this; a longer one is refused.
inline constexpr std::size_t kMaxRecordFileBytes = std::size_t{1} << 20;

// The bytes of a file, or the error number that refused them: ENOENT when it
// is missing or is no regular file and no folder (the game treats both as a
// file that is not there), EISDIR for a folder, EFBIG when it is longer than
// `max_bytes`, or the error of the failed open or read.
struct FileContent {
  std::optional<std::string> bytes;
  int error = 0;
};
FileContent ReadRegularFile(const std::filesystem::path& path, std::size_t max_bytes);

// The whole content of a record or table file, or nothing when it is not
// there. Any other refusal throws IoError with its error number.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

}  // namespace pelun3
