// The tests' one writer of RIFF WAVE files: a fmt chunk in plain or
// extensible form, any chunks before the samples, and the data chunk.
#pragma once

#include <cstdint>
#include <string>

namespace pelun3::testing {

struct WaveFormat {
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  uint16_t tag = 1;  // PCM
  // The extensible format's longer fmt chunk, with `tag` as its subformat.
  bool extensible = false;
};

void PutLittleEndian(std::string& bytes, uint32_t value, int size);

// A chunk with its id, size, body and the pad byte of an odd body.
std::string Chunk(const std::string& id, const std::string& body);

// A RIFF WAVE file with a fmt chunk, the chunks of `before_data` and one data
// chunk around `data`.
std::string WaveBytes(const WaveFormat& format, const std::string& data,
                      const std::string& before_data = "");

}  // namespace pelun3::testing
