// Every sound the game plays lies in the game folder as a RIFF WAVE of 16-bit
// mono PCM whose header tells the truth about its data, short, as loud as
// every other sound and never clipped, starting and ending near silence so it
// does not click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/file_formats.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(PELUN3_GAME_DIR) / "dat";

constexpr const char* kSounds[] = {
    "1.wav",      "start.wav", "on.wav",     "store.wav", "zemuri.wav", "hp.wav",     "lv.wav",
    "die.wav",    "boss.wav",  "takara.wav", "2.wav",     "ex.wav",     "hakken.wav", "hi.wav",
    "nakama.wav", "teki.wav",  "toki.wav",   "wana.wav",  "zaru.wav",
};

double PeakDbfs(const std::vector<int16_t>& samples) {
  int peak = 1;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return 20 * std::log10(peak / 32768.0);
}

TEST(SoundsTest, EverySoundIsMono16BitPcmWithATruthfulHeader) {
  for (const char* file : kSounds) {
    SCOPED_TRACE(file);
    const std::string bytes = ReadBytes(kData / file);
    const auto wave = ParseWave(bytes);
    ASSERT_TRUE(wave) << "missing or not a RIFF WAVE";
    EXPECT_EQ(wave->riff_size, bytes.size() - 8);
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_EQ(wave->block_align, 2);
    EXPECT_EQ(wave->byte_rate, wave->sample_rate * 2);
    EXPECT_EQ(wave->data_size, wave->samples.size() * 2);
  }
}

// The RMS level over the sound's active part: its 10 ms windows whose own RMS
// comes within 30 dB of the loudest window, so that the silence after a short
// hit does not make it count as quiet.
double ActiveLoudnessDbfs(const std::vector<int16_t>& samples, uint32_t sample_rate) {
  const size_t window = sample_rate / 100;
  std::vector<double> powers;
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += std::pow(samples[i] / 32768.0, 2);
    powers.push_back(sum / static_cast<double>(window));
  }
  const double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
  double sum = 0;
  int active = 0;
  for (const double power : powers) {
    if (power <= 0 || power < loudest / 1000) continue;
    sum += power;
    ++active;
  }
  return active == 0 ? -200 : 10 * std::log10(sum / active);
}

TEST(SoundsTest, EverySoundIsShortAndNoSampleReachesMinusOneDecibel) {
  for (const char* file : kSounds) {
    SCOPED_TRACE(file);
    const auto wave = ParseWave(ReadBytes(kData / file));
    ASSERT_TRUE(wave);
    ASSERT_GT(wave->sample_rate, 0u);
    const double seconds = static_cast<double>(wave->samples.size()) / wave->sample_rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 2.0);
    EXPECT_LT(PeakDbfs(wave->samples), -1.0);
  }
}

TEST(SoundsTest, EverySoundIsHeardAndAllAreWithinThreeDecibelsOfEachOther) {
  double quietest = 0;
  double loudest = -200;
  for (const char* file : kSounds) {
    SCOPED_TRACE(file);
    const auto wave = ParseWave(ReadBytes(kData / file));
    ASSERT_TRUE(wave);
    const double loudness = ActiveLoudnessDbfs(wave->samples, wave->sample_rate);
    EXPECT_GT(loudness, -30.0) << "too quiet to hear over the game";
    quietest = std::min(quietest, loudness);
    loudest = std::max(loudest, loudness);
  }
  EXPECT_LE(loudest - quietest, 3.0) << "quietest " << quietest << " dBFS, loudest " << loudest << " dBFS";
}

TEST(SoundsTest, EverySoundStartsAndEndsInSilence) {
  for (const char* file : kSounds) {
    SCOPED_TRACE(file);
    const auto wave = ParseWave(ReadBytes(kData / file));
    ASSERT_TRUE(wave);
    ASSERT_FALSE(wave->samples.empty());
    EXPECT_LT(std::abs(wave->samples.front()), 330);
    EXPECT_LT(std::abs(wave->samples.back()), 330);
  }
}

}  // namespace
}  // namespace pelun3::content
