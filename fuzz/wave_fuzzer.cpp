// The sound loader on arbitrary bytes: the WAVE reader alone, then the mixer's
// whole load (the reader and SDL's conversion) on SDL's dummy output. The
// reader either refuses the file or gives whole frames of a format the mixer
// plays, lying inside the file; those samples in a canonical file come back
// the same, and that file cut short anywhere is refused. The mixer's load
// fails only with its SoundError.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

#include "fuzz_check.h"
#include "media/wave_reader.h"
#include "sound/sound_mixer.h"

namespace {

namespace fs = std::filesystem;
using pelun3::PcmWave;

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::string CanonicalWave(const PcmWave& wave) {
  const auto block = static_cast<uint32_t>(wave.channels * wave.bits / 8);
  std::string out = "RIFF";
  Put(out, static_cast<uint32_t>(36 + wave.samples.size()), 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(wave.channels), 2);
  Put(out, static_cast<uint32_t>(wave.rate), 4);
  Put(out, static_cast<uint32_t>(wave.rate) * block, 4);
  Put(out, block, 2);
  Put(out, static_cast<uint32_t>(wave.bits), 2);
  out += "data";
  Put(out, static_cast<uint32_t>(wave.samples.size()), 4);
  out += wave.samples;
  return out;
}

bool Refused(std::string_view file) {
  try {
    pelun3::ReadWave(file);
    return false;
  } catch (const pelun3::DamagedWaveError&) {
    return true;
  }
}

// One file for the process, in a folder removed at its normal end.
struct WaveFile {
  WaveFile() {
    std::string pattern = (fs::temp_directory_path() / "pelun3-fuzz-wave-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    path = folder / "fuzz.wav";
  }
  ~WaveFile() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  fs::path path;
};

pelun3::SoundMixer& Mixer() {
  static const bool dummy = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
  FUZZ_CHECK(dummy);
  static pelun3::SoundMixer mixer;
  return mixer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const PcmWave wave = pelun3::ReadWave(bytes);
    FUZZ_CHECK(wave.channels == 1 || wave.channels == 2);
    FUZZ_CHECK(wave.bits == 8 || wave.bits == 16 || wave.bits == 24 || wave.bits == 32);
    FUZZ_CHECK(wave.rate >= pelun3::kMinWaveRate && wave.rate <= pelun3::kMaxWaveRate);
    FUZZ_CHECK(wave.samples.size() % static_cast<size_t>(wave.channels * wave.bits / 8) == 0);
    FUZZ_CHECK(wave.samples.data() >= bytes.data() &&
               wave.samples.data() + wave.samples.size() <= bytes.data() + bytes.size());

    const std::string canonical = CanonicalWave(wave);
    const PcmWave again = pelun3::ReadWave(canonical);
    FUZZ_CHECK(again.channels == wave.channels && again.bits == wave.bits &&
               again.rate == wave.rate);
    FUZZ_CHECK(again.samples == wave.samples);
    for (size_t cut = 0; cut < canonical.size(); cut += 1 + cut / 4) {
      FUZZ_CHECK(Refused(std::string_view(canonical).substr(0, cut)));
    }
  } catch (const pelun3::DamagedWaveError&) {
  }

  static const WaveFile file;
  std::ofstream(file.path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(size));
  try {
    Mixer().Free(Mixer().OpenWave(file.path));
  } catch (const pelun3::SoundError&) {
  }
  return 0;
}
