// The picture decoder on arbitrary bytes. It either refuses the file or gives
// a whole opaque picture within the size limits; what it gives, written again
// as a plain 24-bit bitmap, decodes to the same pixels; and that plain file
// cut short anywhere is refused, never shown in part.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "media/bmp_decoder.h"

namespace {

using pelun3::DecodedPicture;

constexpr size_t kRoundTripPixels = 1 << 16;

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// A bottom-up 24-bit file with the info header, as the game's own pictures are.
std::string PlainBitmap(const DecodedPicture& picture) {
  const auto width = static_cast<uint32_t>(picture.width);
  const auto height = static_cast<uint32_t>(picture.height);
  const uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  Put(out, 54 + stride * height, 4);
  Put(out, 0, 4);
  Put(out, 54, 4);
  Put(out, 40, 4);
  Put(out, width, 4);
  Put(out, height, 4);
  Put(out, 1, 2);
  Put(out, 24, 2);
  Put(out, 0, 4);
  Put(out, stride * height, 4);
  out.append(16, '\0');
  for (uint32_t row = height; row-- > 0;) {
    for (uint32_t x = 0; x < width; ++x) Put(out, picture.pixels[row * width + x], 3);
    out.append(stride - width * 3, '\0');
  }
  return out;
}

uint64_t Hash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

bool Refused(std::string_view file) {
  try {
    pelun3::DecodeBmp(file);
    return false;
  } catch (const pelun3::DamagedPictureError&) {
    return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DecodedPicture picture;
  try {
    picture = pelun3::DecodeBmp(bytes);
  } catch (const pelun3::DamagedPictureError&) {
    return 0;
  }
  FUZZ_CHECK(picture.width > 0 && picture.width <= pelun3::kMaxPictureSide);
  FUZZ_CHECK(picture.height > 0 && picture.height <= pelun3::kMaxPictureSide);
  FUZZ_CHECK(picture.pixels.size() ==
             static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (const uint32_t pixel : picture.pixels) FUZZ_CHECK(pixel >> 24 == 0xFF);

  // A few header bytes of a run-length file can claim millions of pixels;
  // writing those out again would slow every such input a hundredfold, and
  // the decoder takes the same paths at any size.
  if (picture.pixels.size() > kRoundTripPixels) return 0;
  const std::string plain = PlainBitmap(picture);
  FUZZ_CHECK(pelun3::DecodeBmp(plain).pixels == picture.pixels);
  FUZZ_CHECK(Refused(std::string_view(plain).substr(0, Hash(bytes) % plain.size())));
  return 0;
}
