// The game's pictures decoded from the bytes of a Windows bitmap file, in plain
// C++ so that the fuzz target runs exactly the code the window shows pictures
// with. A picture is shown whole or not at all: a file that is cut short,
// whose headers promise more than it holds, or whose pixels cannot be decoded
// whole is refused, as a missing file is.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace pelun3 {

// A file that is no picture this decoder can show whole; what() says why.
class DamagedPictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DecodedPicture {
  int width = 0;
  int height = 0;
  // 0xFFRRGGBB, row by row from the top; width × height of them.
  std::vector<uint32_t> pixels;
};

// A run-length coded file of a few bytes can claim any size, so sizes are
// bounded: far above the 273 × 200 picture area and the title's 318 × 253,
// far below what would exhaust memory (16 MB of pixels).
inline constexpr int kMaxPictureSide = 4096;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 22;

// Decodes the bitmaps the game's folder may hold: the core, info, V4 and V5
// headers; 1, 4 and 8 bits through a palette, 16, 24 and 32 bits direct (with
// or without bit-field masks); RLE8 and RLE4; bottom-up or top-down rows.
// Throws DamagedPictureError for anything else.
DecodedPicture DecodeBmp(std::string_view file);

}  // namespace pelun3
