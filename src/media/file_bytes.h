// The whole content of a picture or sound file, read before it is decoded, so
// that the decoders can hold every size a header gives against the bytes that
// are really there.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pelun3 {

// No picture or sound of the game comes near this; a longer file is not read.
inline constexpr std::size_t kMaxMediaFileBytes = std::size_t{256} << 20;

// The bytes of `file`; nothing when it cannot be opened or read to its end,
// is no regular file (a folder, a FIFO, a device: it is never waited on), or
// is longer than kMaxMediaFileBytes. The state layer's reader does the work.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace pelun3
