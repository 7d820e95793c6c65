// The loudness measure against the figures it is defined by: the K-weighting's
// published coefficients at 48 kHz, the level of reference sines, the gating
// of quiet passages (the one-channel form of the EBU's meter tests), the
// handling of sounds shorter than a block, the small speaker's cut and the
// ear-substitute figures built on it.
#include "sounds/loudness.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "sounds/filters.h"
#include "sounds/sound_figures.h"

namespace pelun3::sounds {
namespace {

struct Tone {
  double seconds;
  double hz;
  double peak_dbfs;
};

std::vector<double> Tones(int sample_rate, std::initializer_list<Tone> tones) {
  std::vector<double> samples;
  for (const Tone& tone : tones) {
    const double amplitude = tone.peak_dbfs <= -200 ? 0 : std::pow(10.0, tone.peak_dbfs / 20);
    const auto count = static_cast<size_t>(tone.seconds * sample_rate);
    for (size_t i = 0; i < count; ++i) {
      samples.push_back(amplitude * std::sin(2 * std::numbers::pi * tone.hz *
                                             static_cast<double>(i) / sample_rate));
    }
  }
  return samples;
}

TEST(LoudnessTest, KWeightingAt48KilohertzIsTheRecommendationsOwn) {
  const auto [shelf, rlb] = KWeighting(48000);
  const double expected[][5] = {
      {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
      {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621},
  };
  const Biquad stages[] = {shelf, rlb};
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s == 0 ? "pre-filter" : "RLB high-pass");
    const double got[] = {stages[s].b0, stages[s].b1, stages[s].b2, stages[s].a1, stages[s].a2};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(got[k], expected[s][k], 1e-9) << "coefficient " << k;
  }
}

TEST(LoudnessTest, ReferenceSinesReadTheirKnownLoudness) {
  struct Row {
    const char* name;
    int sample_rate;
    Tone tone;
    double lufs;
  };
  const Row rows[] = {
      {"997 Hz at full scale, 48 kHz", 48000, {5, 997, 0}, -3.01},
      {"997 Hz at full scale, the game's rate", 22050, {5, 997, 0}, -3.01},
      {"1 kHz at -20 dBFS, 48 kHz", 48000, {5, 1000, -20}, -23.0},
      {"1 kHz at -20 dBFS, the game's rate", 22050, {5, 1000, -20}, -23.0},
      {"100 ms of 1 kHz at -20 dBFS, one block of its own", 22050, {0.1, 1000, -20}, -23.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(IntegratedLoudness(Tones(row.sample_rate, {row.tone}), row.sample_rate), row.lufs,
                0.05);
  }
}

TEST(LoudnessTest, QuietPassagesFallOutThroughTheGates) {
  struct Row {
    const char* name;
    std::initializer_list<Tone> tones;
  };
  // Tones of -20 dBFS read -23 LUFS, of -33 dBFS -36 LUFS and of -69 dBFS
  // -72 LUFS: the loud passage alone counts.
  const Row rows[] = {
      {"quiet, loud, quiet: the relative gate",
       {{10, 1000, -33}, {60, 1000, -20}, {10, 1000, -33}}},
      {"near silence around them: the absolute gate",
       {{10, 1000, -69}, {10, 1000, -33}, {60, 1000, -20}, {10, 1000, -33}, {10, 1000, -69}}},
      {"true silence after a loud passage", {{10, 1000, -20}, {10, 1000, -300}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(IntegratedLoudness(Tones(48000, row.tones), 48000), -23.0, 0.1);
  }
  EXPECT_TRUE(std::isinf(IntegratedLoudness(Tones(22050, {{1, 1000, -300}}), 22050)));
  EXPECT_TRUE(std::isinf(IntegratedLoudness(std::vector<double>{}, 22050)));
}

TEST(LoudnessTest, TheSmallSpeakerKeepsTheMiddleAndDropsTheBass) {
  const std::vector<double> middle = Tones(22050, {{2, 1000, -20}});
  EXPECT_NEAR(SmallSpeakerLoudness(middle, 22050), IntegratedLoudness(middle, 22050), 0.1);
  // 100 Hz lies an octave and a third under the cut, 24 dB an octave.
  const std::vector<double> bass = Tones(22050, {{2, 100, -20}});
  EXPECT_LT(SmallSpeakerLoudness(bass, 22050), IntegratedLoudness(bass, 22050) - 25);
}

TEST(SoundFiguresTest, EnergySplitTailAndPeak) {
  std::vector<double> both = Tones(22050, {{1, 100, -6}});
  const std::vector<double> high = Tones(22050, {{1, 1000, -6}});
  for (size_t i = 0; i < both.size(); ++i) both[i] += high[i];
  EXPECT_NEAR(ShareOfEnergyAbove(both, 22050, 300), 0.5, 0.01);
  EXPECT_NEAR(ShareOfEnergyAbove(high, 22050, 300), 1.0, 0.01);

  // A tone cut off at full level has no tail; one that ends in silence has
  // its whole range; one fading by 40 dB over its last 100 ms, most of it.
  EXPECT_NEAR(TailDb(high, 22050), 0, 0.5);
  EXPECT_TRUE(std::isinf(TailDb(Tones(22050, {{1, 1000, -6}, {0.02, 1000, -300}}), 22050)));
  std::vector<double> faded = high;
  for (size_t i = 0; i < 2205; ++i)
    faded[faded.size() - 2205 + i] *= std::pow(10.0, -2.0 * static_cast<double>(i) / 2205);
  EXPECT_GT(TailDb(faded, 22050), 34);
  EXPECT_LT(TailDb(faded, 22050), 40);

  EXPECT_NEAR(PeakDbfs(high), -6, 0.01);
}

// A held tone stopped dead has next to no release; one whose level falls
// evenly by 60 dB over 400 ms takes the part of it from -6 to -40 dB, 227 ms.
TEST(SoundFiguresTest, ReleaseIsTheTimeTheEndTakesToDieAway) {
  const std::vector<double> cut = Tones(22050, {{0.5, 440, -6}, {0.2, 440, -300}});
  EXPECT_LT(ReleaseSeconds(cut, 22050), 0.02);
  std::vector<double> ringing = Tones(22050, {{0.5, 440, -6}, {0.4, 440, -6}, {0.1, 440, -300}});
  const size_t from = 11025;
  for (size_t i = 0; i < 8820; ++i)
    ringing[from + i] *= std::pow(10.0, -3.0 * static_cast<double>(i) / 8820);
  EXPECT_NEAR(ReleaseSeconds(ringing, 22050), 0.227, 0.015);
}

}  // namespace
}  // namespace pelun3::sounds
