// The text of a file's error box: the error's own text, then the file's path
// on a second line.
#pragma once

#include <filesystem>
#include <string>

#include "state/path_text.h"
#include "state/sjis.h"

namespace pelun3::testing {

inline std::string FileErrorText(const char* utf8_error, const std::filesystem::path& file) {
  return Sjis(utf8_error) + "\r" + PathForMessage(file);
}

}  // namespace pelun3::testing
