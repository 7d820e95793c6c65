// The header is the 44-byte canonical form: RIFF, a 16-byte fmt chunk, then
// the data chunk, all little-endian.
#include "sounds/wave_file.h"

#include <fstream>
#include <stdexcept>

#include "little_endian.h"

namespace pelun3::sounds {

std::string EncodeWave(const std::vector<int16_t>& samples, int sample_rate) {
  const auto data_size = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + data_size);
  out += "RIFF";
  Put32(out, 36 + data_size);
  out += "WAVE";
  out += "fmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sample_rate));
  Put32(out, static_cast<uint32_t>(sample_rate * 2));  // bytes per second
  Put16(out, 2);                                       // bytes per frame
  Put16(out, 16);                                      // bits per sample
  out += "data";
  Put32(out, data_size);
  for (const int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));
  return out;
}

void WriteWave(const std::filesystem::path& path, const std::vector<int16_t>& samples,
               int sample_rate) {
  const std::string bytes = EncodeWave(samples, sample_rate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pelun3::sounds
