// Reads fields byte by byte in little-endian order; every read is bounds
// checked, so a truncated file is reported, never read past its end.
#include "content/file_formats.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pelun3::content {

namespace {

// Makes no check itself: the caller ensures that at + width lies within bytes and that width is at
// most 4. It starts at the last byte, so 34 12 gives 0x12, then 0x1234. The cast keeps a byte of
// 0x80 or more from being sign-extended over the others.
uint32_t Get(std::string_view bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

}  // namespace

// A file that cannot be opened gives an empty string. ParseBitmap and ParseWave reject that, but
// CrLfLines takes it as a file of no lines.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expects uncompressed 24-bit rows stored bottom-up; ParseBitmap records those fields without
// checking them, so that is up to the caller. Rows are padded to a multiple of four bytes: 5
// pixels take 15, stored as 16. A pixel past the end of the file reads as black.
std::array<uint8_t, 3> Bitmap::Pixel(int x, int y) const {
  const size_t row_bytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  const size_t at =
      pixel_offset + static_cast<size_t>(height - 1 - y) * row_bytes + static_cast<size_t>(x) * 3;
  if (at + 3 > bytes.size()) return {0, 0, 0};
  return {static_cast<uint8_t>(bytes[at + 2]), static_cast<uint8_t>(bytes[at + 1]),
          static_cast<uint8_t>(bytes[at])};
}

std::optional<Bitmap> ParseBitmap(std::string bytes) {
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return std::nullopt;
  Bitmap bitmap;
  bitmap.size_field = Get(bytes, 2, 4);
  bitmap.pixel_offset = Get(bytes, 10, 4);
  bitmap.info_size = Get(bytes, 14, 4);
  bitmap.width = static_cast<int32_t>(Get(bytes, 18, 4));
  bitmap.height = static_cast<int32_t>(Get(bytes, 22, 4));
  bitmap.planes = static_cast<uint16_t>(Get(bytes, 26, 2));
  bitmap.bits = static_cast<uint16_t>(Get(bytes, 28, 2));
  bitmap.compression = Get(bytes, 30, 4);
  // Moved last, because each Get above still reads from bytes.
  bitmap.bytes = std::move(bytes);
  return bitmap;
}

std::optional<Wave> ParseWave(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  Wave wave;
  wave.riff_size = Get(bytes, 4, 4);
  bool have_format = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id(bytes.data() + at, 4);
    const uint32_t size = Get(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
      wave.format = static_cast<uint16_t>(Get(bytes, body, 2));
      wave.channels = static_cast<uint16_t>(Get(bytes, body + 2, 2));
      wave.sample_rate = Get(bytes, body + 4, 4);
      wave.byte_rate = Get(bytes, body + 8, 4);
      wave.block_align = static_cast<uint16_t>(Get(bytes, body + 12, 2));
      wave.bits = static_cast<uint16_t>(Get(bytes, body + 14, 2));
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return std::nullopt;
      wave.data_size = size;
      // The loop condition keeps body within the file, so the subtraction cannot wrap. An odd last
      // byte is dropped: 5 bytes held give 2 samples.
      const size_t held = std::min<size_t>(size, bytes.size() - body);
      for (size_t i = 0; i + 1 < held; i += 2)
        wave.samples.push_back(static_cast<int16_t>(Get(bytes, body + i, 2)));
      return wave;
    }
    // A chunk of odd size is followed by a pad byte: body 20 and size 5 lead to 26, not 25.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> CrLfLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find_first_of("\r\n");
    // A lone CR as the very last byte fails here too, since compare then has one byte to set
    // against two.
    if (end == std::string_view::npos || bytes.compare(end, 2, "\r\n") != 0) return std::nullopt;
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

}  // namespace pelun3::content
