/*
 * Turns numbers and strings into bytes and back. The writer appends to one string, while the
 * reader moves a single position forward through a view it does not own, so fields must be read in
 * the order and widths they were written. Reads all come down to U8 or Raw, which check what is
 * left before they move.
 */
#include "replay/byte_codec.h"

namespace pelun3::replay {

void ByteWriter::Count(uint64_t value) {
  // Seven bits a byte, lowest first; a set top bit says more follow, so 300 becomes 0xAC 0x02.
  while (value >= 0x80) {
    U8(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  U8(static_cast<uint8_t>(value));
}

// Zigzag: small numbers of either sign take one byte.
void ByteWriter::Signed(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // -1 becomes 1, 1 becomes 2 and -2 becomes 3.
  Count((bits << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
}

void ByteWriter::Bytes(std::string_view bytes) {
  Count(bytes.size());
  Raw(bytes);
}

void ByteWriter::Fixed(uint64_t value, int width) {
  for (int i = 0; i < width; ++i) U8(static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t ByteReader::U8() {
  if (position_ >= bytes_.size()) throw MalformedReplay("the file ends inside a field");
  return static_cast<uint8_t>(bytes_[position_++]);
}

uint64_t ByteReader::Count(uint64_t limit) {
  uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    // The tenth byte has shift 63; an eleventh would shift by more than the 64 bits there are.
    if (shift > 63) throw MalformedReplay("a number is longer than any the format writes");
    const uint8_t byte = U8();
    value |= uint64_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (value > limit) throw MalformedReplay("a number is larger than the format allows");
  return value;
}

int32_t ByteReader::Signed() {
  const auto bits = static_cast<uint32_t>(Count(0xFFFFFFFFu));
  return static_cast<int32_t>((bits >> 1) ^ (0u - (bits & 1)));
}

std::string ByteReader::Bytes(std::size_t limit) {
  const auto size = static_cast<std::size_t>(Count(limit));
  return std::string(Raw(size));
}

std::string_view ByteReader::Raw(std::size_t size) {
  if (size > Left()) throw MalformedReplay("the file ends inside a field");
  const std::string_view part = bytes_.substr(position_, size);
  position_ += size;
  return part;
}

uint64_t ByteReader::Fixed(int width) {
  uint64_t value = 0;
  for (int i = 0; i < width; ++i) value |= uint64_t{U8()} << (8 * i);
  return value;
}

}  // namespace pelun3::replay
