// Writes a canvas as the plain kind of Windows bitmap every reader takes:
// 24 bits per pixel, no compression, rows bottom-up and padded to four bytes.
#pragma once

#include <filesystem>
#include <string>

#include "pictures/canvas.h"

namespace pelun3::pictures {

std::string EncodeBmp(const Canvas& canvas);

// Throws std::runtime_error when the file cannot be written.
void WriteBmp(const std::filesystem::path& path, const Canvas& canvas);

}  // namespace pelun3::pictures
