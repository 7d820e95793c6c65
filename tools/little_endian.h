// Appends little-endian fields to a byte string, for the headers of the BMP
// and WAV files the generators write.
#pragma once

#include <cstdint>
#include <string>

namespace pelun3 {

inline void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

inline void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace pelun3
