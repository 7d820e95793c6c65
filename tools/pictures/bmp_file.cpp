// The BITMAPFILEHEADER and BITMAPINFOHEADER are written field by field in
// little-endian order, so the output does not depend on struct packing.
#include "pictures/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "little_endian.h"

namespace pelun3::pictures {

namespace {

constexpr uint32_t kHeadersSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

std::string EncodeBmp(const Canvas& canvas) {
  const auto width = static_cast<uint32_t>(canvas.Width());
  const auto height = static_cast<uint32_t>(canvas.Height());
  const uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
  const uint32_t image_size = row_bytes * height;

  std::string out;
  out.reserve(kHeadersSize + image_size);
  out += "BM";
  Put32(out, kHeadersSize + image_size);
  Put32(out, 0);  // two reserved words
  Put32(out, kHeadersSize);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, 0);       // BI_RGB, uncompressed
  Put32(out, image_size);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // important colours

  for (int y = canvas.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Colour c = canvas.At(x, y);
      out.push_back(static_cast<char>(c.b));
      out.push_back(static_cast<char>(c.g));
      out.push_back(static_cast<char>(c.r));
    }
    out.append(row_bytes - width * 3, '\0');
  }
  return out;
}

void WriteBmp(const std::filesystem::path& path, const Canvas& canvas) {
  const std::string bytes = EncodeBmp(canvas);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pelun3::pictures
