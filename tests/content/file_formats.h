// Small readers for the files of the game folder, as the tests see them: the
// headers of BMP and WAV files, their pixels and samples, and CR LF lines.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelun3::content {

std::string ReadBytes(const std::filesystem::path& file);

struct Bitmap {
  uint32_t size_field = 0;  // the file size the header claims
  uint32_t pixel_offset = 0;
  uint32_t info_size = 0;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows stored bottom-up
  uint16_t planes = 0;
  uint16_t bits = 0;
  uint32_t compression = 0;
  std::string bytes;  // the whole file

  // Red, green, blue of the pixel at x, y counted from the top-left.
  std::array<uint8_t, 3> Pixel(int x, int y) const;
};

// Nothing when the file is too short for its headers or lacks "BM".
std::optional<Bitmap> ParseBitmap(std::string bytes);

struct Wave {
  uint32_t riff_size = 0;  // the size the RIFF header claims
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t sample_rate = 0;
  uint32_t byte_rate = 0;
  uint16_t block_align = 0;
  uint16_t bits = 0;
  uint32_t data_size = 0;        // the size the data chunk claims
  std::vector<int16_t> samples;  // what the file really holds of the data chunk
};

// Nothing when RIFF/WAVE, the fmt chunk or the data chunk is missing.
std::optional<Wave> ParseWave(const std::string& bytes);

// The lines of a file whose every line ends in CR LF; nothing when the bytes
// do not end in CR LF or hold a CR or LF anywhere else.
std::optional<std::vector<std::string>> CrLfLines(std::string_view bytes);

}  // namespace pelun3::content
