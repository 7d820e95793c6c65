/*
 * Builds the file in memory from the inside out: a body is finished before its chunk header is
 * written, because its size stands in front of it. PutLittleEndian appends, so the order of calls
 * is the byte layout.
 */
#include "support/wave_bytes.h"

namespace pelun3::testing {

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

std::string Chunk(const std::string& id, const std::string& body) {
  std::string chunk = id;
  PutLittleEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk += body;
  // The recorded size leaves the pad out: a 3-byte body is stored as size 3 but the chunk takes 12
  // bytes.
  if (body.size() % 2 != 0) chunk.push_back('\0');
  return chunk;
}

std::string WaveBytes(const WaveFormat& format, const std::string& data,
                      const std::string& before_data) {
  const int block = format.channels * format.bits / 8;
  std::string fmt;
  PutLittleEndian(fmt, format.extensible ? 0xFFFE : format.tag, 2);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.channels), 2);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.rate), 4);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.rate * block), 4);
  PutLittleEndian(fmt, static_cast<uint32_t>(block), 2);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.bits), 2);
  if (format.extensible) {
    // Counts the extension bytes that follow: 2 + 4 + 2 + 14.
    PutLittleEndian(fmt, 22, 2);
    PutLittleEndian(fmt, static_cast<uint32_t>(format.bits), 2);  // valid bits
    PutLittleEndian(fmt, format.channels == 1 ? 0x4 : 0x3, 4);    // the speakers
    PutLittleEndian(fmt, format.tag, 2);
    // Without the explicit length the string would end at the first zero byte.
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  const std::string chunks = Chunk("fmt ", fmt) + before_data + Chunk("data", data);
  std::string bytes = "RIFF";
  // The 4 is for "WAVE"; "RIFF" and this size field are not counted.
  PutLittleEndian(bytes, static_cast<uint32_t>(4 + chunks.size()), 4);
  return bytes + "WAVE" + chunks;
}

}  // namespace pelun3::testing
