// The samples of a RIFF WAVE file found from its bytes, in plain C++ so that
// the fuzz target runs exactly the code the mixer loads sounds with. A sound
// is played whole or not at all: a file that is cut short, whose chunks
// promise more than it holds, or whose samples are not uncompressed PCM in a
// shape the mixer converts is refused, and the game goes on in silence.
#pragma once

#include <stdexcept>
#include <string_view>

namespace pelun3 {

// A file that is no sound the mixer can play whole; what() says why.
class DamagedWaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Rates below this one would be stretched so far to the output rate that a
// few kilobytes of file became minutes of memory.
inline constexpr int kMinWaveRate = 1000;
inline constexpr int kMaxWaveRate = 384000;
// No sound of the game lasts more than a few seconds. A longer one is
// refused: converted to the output rate, the memory a sound takes follows
// its length, not its file (a 5 MB file at 1000 Hz would become 880 MB), so
// this bounds every loaded sound at about 10 MB.
inline constexpr int kMaxWaveSeconds = 60;

struct PcmWave {
  int channels = 0;  // 1 or 2
  int rate = 0;      // frames per second, kMinWaveRate to kMaxWaveRate
  int bits = 0;      // per sample: 8 (unsigned), 16, 24 or 32 (signed), little-endian
  // Whole frames, a view into the file's bytes.
  std::string_view samples;
};

// The format and samples of the first data chunk. Throws DamagedWaveError
// for anything but PCM (plain or in the extensible format), mono or stereo,
// of at most kMaxWaveSeconds.
PcmWave ReadWave(std::string_view file);

}  // namespace pelun3
