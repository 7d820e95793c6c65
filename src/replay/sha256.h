// SHA-256, for the digests a replay keeps: of the tables it was played with,
// of the record it started from, of the state it ended in, and of the file
// itself. Small and self-contained, so the checker needs no library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelun3::replay {

using Digest = std::array<uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  void Add(std::string_view bytes);
  // The digest of everything added; the hasher is spent afterwards.
  Digest Finish();

 private:
  void Block(const uint8_t* block);

  std::array<uint32_t, 8> h_;
  std::array<uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  uint64_t length_ = 0;
};

Digest Sha256Of(std::string_view bytes);
// Lower-case hexadecimal, 64 digits.
std::string DigestHex(const Digest& digest);

}  // namespace pelun3::replay
