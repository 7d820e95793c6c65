// The synthesiser's pitched waves are band-limited: a high square or saw
// carries its harmonics below the Nyquist frequency and nothing else, where a
// naive wave would fold its upper harmonics back down as audible aliases.
#include "sounds/synth.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3::sounds {
namespace {

// The level in dB of the component at hz, by a Hann-windowed Goertzel sum.
double LevelDb(const std::vector<int16_t>& samples, double hz) {
  const double w = 2 * std::numbers::pi * hz / kSampleRate;
  double re = 0;
  double im = 0;
  const size_t n = samples.size();
  for (size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                             static_cast<double>(n - 1));
    re += hann * samples[i] * std::cos(w * static_cast<double>(i));
    im += hann * samples[i] * std::sin(w * static_cast<double>(i));
  }
  return 10 * std::log10(re * re + im * im + 1e-9);
}

struct AliasRow {
  const char* name;
  Wave wave;
  double hz;
  double harmonic_hz;  // a harmonic the wave must keep
  double alias_hz;     // where a harmonic above Nyquist would fold back
};

TEST(SynthTest, HighSquareAndSawKeepTheirHarmonicsAndFoldNoneBack) {
  const AliasRow rows[] = {
      // The 7th harmonic, 17500 Hz, would fold to 22050 - 17500.
      {"square at 2500 Hz", Wave::kSquare, 2500, 7500, 4550},
      // The 5th harmonic, 15000 Hz, would fold to 22050 - 15000.
      {"saw at 3000 Hz", Wave::kSaw, 3000, 6000, 7050},
  };
  for (const AliasRow& row : rows) {
    SCOPED_TRACE(row.name);
    Sound sound;
    sound.Add(
        {.length = 0.25, .from_hz = row.hz, .to_hz = row.hz, .wave = row.wave, .release = 0.04});
    const std::vector<int16_t> samples = sound.Finish();
    const double fundamental = LevelDb(samples, row.hz);
    EXPECT_GT(LevelDb(samples, row.harmonic_hz), fundamental - 20);
    EXPECT_LT(LevelDb(samples, row.alias_hz), fundamental - 60);
  }
}

}  // namespace
}  // namespace pelun3::sounds
