// Every size a header gives is held against the bytes that are there before a
// pixel is read, and every pixel is written inside the picture: a damaged file
// ends in DamagedPictureError, never in a picture partly made of whatever the
// memory held.
#include "media/bmp_decoder.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace pelun3 {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

[[noreturn]] void Damaged(const char* why) { throw DamagedPictureError(why); }

// Little-endian reads that refuse to go past the end of the file.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}

  std::size_t Size() const { return data_.size(); }
  bool Holds(uint64_t at, uint64_t length) const {
    return at <= data_.size() && length <= data_.size() - at;
  }
  uint32_t U8(uint64_t at) const {
    if (!Holds(at, 1)) Damaged("the file ends inside its headers");
    return static_cast<unsigned char>(data_[at]);
  }
  uint32_t U16(uint64_t at) const { return U8(at) | U8(at + 1) << 8; }
  uint32_t U32(uint64_t at) const { return U16(at) | U16(at + 2) << 16; }
  int32_t S32(uint64_t at) const { return static_cast<int32_t>(U32(at)); }
  std::string_view From(uint64_t at) const { return data_.substr(at); }

 private:
  std::string_view data_;
};

// One colour channel of a direct pixel: where its bits lie and how many there
// are. A value of up to 8 bits stands in the top bits of its byte (five bits
// of 31 give 248), as Qt and Windows show them; of a wider one the top 8 bits
// are kept.
class Channel {
 public:
  Channel() = default;
  Channel(uint32_t mask, int pixel_bits) : mask_(mask) {
    if (mask == 0) return;
    if (pixel_bits < 32 && mask >> pixel_bits != 0) Damaged("a colour mask reaches past the pixel");
    shift_ = std::countr_zero(mask);
    const uint64_t bits = uint64_t{mask} >> shift_;
    if ((bits & (bits + 1)) != 0) Damaged("a colour mask is not one run of bits");
    width_ = std::popcount(mask);
  }
  uint32_t Of(uint32_t pixel) const {
    if (mask_ == 0) return 0;
    const uint32_t value = (pixel & mask_) >> shift_;
    return width_ <= 8 ? value << (8 - width_) : value >> (width_ - 8);
  }

 private:
  uint32_t mask_ = 0;
  int shift_ = 0;
  int width_ = 0;
};

struct Layout {
  uint32_t header_size = 0;
  int width = 0;
  int height = 0;  // rows, always positive
  bool top_down = false;
  int bits = 0;
  uint32_t compression = kRgb;
  uint32_t image_size = 0;  // 0 when the header leaves it to the sizes
  uint32_t colours_used = 0;
};

Layout ReadLayout(const Bytes& file) {
  Layout layout;
  layout.header_size = file.U32(14);
  int64_t height = 0;
  uint32_t planes = 0;
  if (layout.header_size == kCoreHeaderSize) {
    layout.width = static_cast<int>(file.U16(18));
    height = file.U16(20);
    planes = file.U16(22);
    layout.bits = static_cast<int>(file.U16(24));
  } else if (layout.header_size == kInfoHeaderSize || layout.header_size == 52 ||
             layout.header_size == 56 || layout.header_size == 108 || layout.header_size == 124) {
    const int64_t width = file.S32(18);
    if (width <= 0 || width > kMaxPictureSide) Damaged("the width is out of range");
    layout.width = static_cast<int>(width);
    height = file.S32(22);
    planes = file.U16(26);
    layout.bits = static_cast<int>(file.U16(28));
    layout.compression = file.U32(30);
    layout.image_size = file.U32(34);
    layout.colours_used = file.U32(46);
  } else {
    Damaged("the info header has a size no bitmap has");
  }
  if (!file.Holds(kFileHeaderSize, layout.header_size)) Damaged("the file ends inside its headers");
  if (planes != 1) Damaged("a bitmap has one plane");
  layout.top_down = height < 0;
  height = height < 0 ? -height : height;
  if (layout.width <= 0 || layout.width > kMaxPictureSide || height <= 0 ||
      height > kMaxPictureSide || int64_t{layout.width} * height > kMaxPicturePixels) {
    Damaged("the picture's size is out of range");
  }
  layout.height = static_cast<int>(height);

  const int bits = layout.bits;
  const bool fits = [&] {
    switch (layout.compression) {
      case kRgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 24 ||
               (layout.header_size != kCoreHeaderSize && (bits == 16 || bits == 32));
      case kRle8:
        return bits == 8 && !layout.top_down;
      case kRle4:
        return bits == 4 && !layout.top_down;
      case kBitFields:
        return bits == 16 || bits == 32;
      default:
        return false;
    }
  }();
  if (!fits) Damaged("the bits per pixel and the compression do not go together");
  return layout;
}

// The direct colours: the file's masks, or for plain 16 and 32 bits the
// fixed 5-5-5 and 8-8-8 ones.
std::vector<Channel> ReadChannels(const Bytes& file, const Layout& layout) {
  uint32_t masks[3];
  if (layout.compression == kBitFields) {
    for (int i = 0; i < 3; ++i)
      masks[i] = file.U32(kFileHeaderSize + kInfoHeaderSize + 4 * static_cast<uint64_t>(i));
  } else if (layout.bits == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  }
  if ((masks[0] & masks[1]) != 0 || (masks[0] & masks[2]) != 0 || (masks[1] & masks[2]) != 0) {
    Damaged("two colour masks share bits");
  }
  return {Channel(masks[0], layout.bits), Channel(masks[1], layout.bits),
          Channel(masks[2], layout.bits)};
}

// Where the headers end and the palette or the masks begin.
uint64_t HeadersEnd(const Layout& layout) {
  uint64_t end = kFileHeaderSize + layout.header_size;
  // The info header keeps its three masks after itself; the later headers
  // hold them inside.
  if (layout.compression == kBitFields && layout.header_size == kInfoHeaderSize) end += 12;
  return end;
}

std::vector<uint32_t> ReadPalette(const Bytes& file, const Layout& layout, uint64_t start,
                                  uint64_t pixels_at) {
  if (layout.bits > 8) return {};
  const uint32_t most = uint32_t{1} << layout.bits;
  if (layout.colours_used > most) Damaged("the palette is longer than its pixels can name");
  const uint32_t count = layout.colours_used == 0 ? most : layout.colours_used;
  const uint64_t entry = layout.header_size == kCoreHeaderSize ? 3 : 4;
  if (start + count * entry > pixels_at) Damaged("the palette runs into the pixels");
  std::vector<uint32_t> palette(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t at = start + i * entry;
    palette[i] = 0xFF000000u | file.U8(at + 2) << 16 | file.U8(at + 1) << 8 | file.U8(at);
  }
  return palette;
}

class Canvas {
 public:
  Canvas(const Layout& layout, std::vector<uint32_t> palette)
      : width_(layout.width), palette_(std::move(palette)) {
    picture_.width = layout.width;
    picture_.height = layout.height;
    // Pixels a run-length file skips stay black, as Qt and Windows leave them.
    picture_.pixels.assign(
        static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height),
        0xFF000000u);
  }

  uint32_t Colour(uint32_t index) const {
    if (index >= palette_.size()) Damaged("a pixel names a colour the palette does not hold");
    return palette_[index];
  }
  // `row` counts from the top.
  void Put(int x, int row, uint32_t colour) {
    picture_.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)] = colour;
  }
  DecodedPicture Take() { return std::move(picture_); }

 private:
  int width_;
  std::vector<uint32_t> palette_;
  DecodedPicture picture_;
};

void DecodeRows(std::string_view pixels, const Layout& layout, const std::vector<Channel>& channels,
                Canvas& canvas) {
  const uint64_t stride =
      (uint64_t{static_cast<uint32_t>(layout.width)} * static_cast<uint32_t>(layout.bits) + 31) /
      32 * 4;
  if (stride * static_cast<uint64_t>(layout.height) > pixels.size())
    Damaged("the pixels are cut short");
  const Bytes data(pixels);
  for (int line = 0; line < layout.height; ++line) {
    const int row = layout.top_down ? line : layout.height - 1 - line;
    const uint64_t start = stride * static_cast<uint64_t>(line);
    for (int x = 0; x < layout.width; ++x) {
      const auto ux = static_cast<uint64_t>(x);
      uint32_t colour = 0;
      switch (layout.bits) {
        case 1:
          colour = canvas.Colour(data.U8(start + ux / 8) >> (7 - ux % 8) & 1);
          break;
        case 4:
          colour = canvas.Colour(data.U8(start + ux / 2) >> (ux % 2 == 0 ? 4 : 0) & 0xF);
          break;
        case 8:
          colour = canvas.Colour(data.U8(start + ux));
          break;
        case 24:
          colour = 0xFF000000u | data.U8(start + 3 * ux + 2) << 16 |
                   data.U8(start + 3 * ux + 1) << 8 | data.U8(start + 3 * ux);
          break;
        default: {
          const uint32_t pixel =
              layout.bits == 16 ? data.U16(start + 2 * ux) : data.U32(start + 4 * ux);
          colour = 0xFF000000u | channels[0].Of(pixel) << 16 | channels[1].Of(pixel) << 8 |
                   channels[2].Of(pixel);
        }
      }
      canvas.Put(x, row, colour);
    }
  }
}

// RLE8 and RLE4: runs of one index (two alternating ones for RLE4), stretches
// of literal indices padded to a 16-bit boundary, line ends, jumps and the end
// mark. A stream that ends before its end mark, or a run that leaves its row
// or the picture, is damage: what it would leave unpainted is unknown.
void DecodeRunLengths(std::string_view stream, const Layout& layout, Canvas& canvas) {
  const Bytes data(stream);
  const bool four_bits = layout.compression == kRle4;
  const auto need = [&](uint64_t at, uint64_t length) {
    if (!data.Holds(at, length)) Damaged("the coded pixels end before their end mark");
  };
  uint64_t at = 0;
  int64_t x = 0;
  int64_t line = 0;  // from the bottom
  const auto put = [&](uint32_t index) {
    canvas.Put(static_cast<int>(x), static_cast<int>(layout.height - 1 - line),
               canvas.Colour(index));
    ++x;
  };
  const auto room = [&](int64_t count) {
    if (line >= layout.height || x + count > layout.width)
      Damaged("a run of pixels leaves the picture");
  };
  for (;;) {
    need(at, 2);
    const uint32_t count = data.U8(at);
    const uint32_t value = data.U8(at + 1);
    at += 2;
    if (count > 0) {
      room(count);
      for (uint32_t i = 0; i < count; ++i)
        put(four_bits ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++line;
        break;
      case 1:  // end of the picture
        return;
      case 2: {  // a jump right and up
        need(at, 2);
        x += data.U8(at);
        line += data.U8(at + 1);
        at += 2;
        if (x > layout.width || line > layout.height) Damaged("a jump leaves the picture");
        break;
      }
      default: {  // `value` literal indices
        const uint64_t bytes = four_bits ? (value + 1) / 2 : value;
        need(at, bytes + bytes % 2);
        room(value);
        for (uint32_t i = 0; i < value; ++i) {
          put(four_bits ? (data.U8(at + i / 2) >> (i % 2 == 0 ? 4 : 0) & 0xF) : data.U8(at + i));
        }
        at += bytes + bytes % 2;
      }
    }
  }
}

}  // namespace

DecodedPicture DecodeBmp(std::string_view file_bytes) {
  const Bytes file(file_bytes);
  if (file.Size() < kFileHeaderSize + 4) Damaged("the file is shorter than a bitmap's headers");
  if (file.U8(0) != 'B' || file.U8(1) != 'M') Damaged("the file is no bitmap");
  const uint32_t file_size = file.U32(2);
  if (file_size > file.Size()) Damaged("the file is shorter than its header says");
  const uint32_t pixels_at = file.U32(10);

  const Layout layout = ReadLayout(file);
  const std::vector<Channel> channels =
      layout.bits >= 16 && layout.bits != 24 ? ReadChannels(file, layout) : std::vector<Channel>{};
  // The layout and the masks were read inside the file, so the headers end
  // inside it too.
  const uint64_t headers_end = HeadersEnd(layout);
  if (pixels_at < headers_end || pixels_at > file.Size())
    Damaged("the pixels are said to lie outside the file");
  std::string_view pixels = file.From(pixels_at);
  if (layout.image_size > pixels.size()) Damaged("the pixels are shorter than the header says");
  Canvas canvas(layout, ReadPalette(file, layout, headers_end, pixels_at));
  if (layout.compression == kRle8 || layout.compression == kRle4) {
    if (layout.image_size != 0) pixels = pixels.substr(0, layout.image_size);
    DecodeRunLengths(pixels, layout, canvas);
  } else {
    DecodeRows(pixels, layout, channels, canvas);
  }
  return canvas.Take();
}

}  // namespace pelun3
