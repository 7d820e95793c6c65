// The bytes of a replay file: little-endian fixed-width numbers, LEB128
// counts, zigzag signed numbers and length-prefixed byte strings. The reader
// never reads past the end it was given: a short or malformed field throws
// MalformedReplay, which the checker reports as a damaged file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelun3::replay {

class MalformedReplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteWriter {
 public:
  void U8(uint8_t value) { bytes_ += static_cast<char>(value); }
  void U16(uint16_t value) { Fixed(value, 2); }
  void U32(uint32_t value) { Fixed(value, 4); }
  void Count(uint64_t value);
  void Signed(int32_t value);
  void Bytes(std::string_view bytes);
  void Raw(std::string_view bytes) { bytes_.append(bytes); }
  const std::string& Written() const { return bytes_; }

 private:
  void Fixed(uint64_t value, int width);
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  uint8_t U8();
  uint16_t U16() { return static_cast<uint16_t>(Fixed(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Fixed(4)); }
  // A count of at most `limit`.
  uint64_t Count(uint64_t limit);
  int32_t Signed();
  // A length-prefixed string of at most `limit` bytes.
  std::string Bytes(std::size_t limit);
  std::string_view Raw(std::size_t size);
  std::size_t Left() const { return bytes_.size() - position_; }
  std::size_t Position() const { return position_; }

 private:
  uint64_t Fixed(int width);
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace pelun3::replay
