/*
 * Reads a media file with a size cap, passing on just the result's bytes.
 */
#include "media/file_bytes.h"

#include "state/file_reading.h"

namespace pelun3 {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  return ReadRegularFile(file, kMaxMediaFileBytes).bytes;
}

}  // namespace pelun3
