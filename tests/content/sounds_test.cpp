// Every sound the game plays lies in the game folder as a RIFF WAVE of 16-bit
// mono PCM whose header tells the truth about its data, short, never clipped,
// starting and ending near silence so it does not click. To the ear they are
// even: one loudness, still close on a laptop's small speakers, and each dies
// away at its end, the held chords ringing out. The chimes and fanfares
// sparkle above 3 kHz. The fight sound, heard on a third of all presses, has
// a crack that such a speaker carries.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/file_formats.h"
#include "sounds/level.h"
#include "sounds/sound_figures.h"
#include "sounds/sound_list.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(PELUN3_GAME_DIR) / "dat";

// Every sound of the generator's list, the one place they are declared (its
// names are string literals).
const std::vector<const char*> kSounds = [] {
  std::vector<const char*> names;
  for (const sounds::SoundFile& sound : sounds::AllSounds()) names.push_back(sound.file.data());
  return names;
}();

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

// The limiter's ceiling, give or take the rounding to 16 bits.
TEST(SoundsTest, EverySoundIsShortAndNoPeakPassesTheCeiling) {
  for (const char* file : kSounds) {
    SCOPED_TRACE(file);
    const auto wave = ParseWave(ReadBytes(kData / file));
    ASSERT_TRUE(wave);
    ASSERT_GT(wave->sample_rate, 0u);
    const double seconds = static_cast<double>(wave->samples.size()) / wave->sample_rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 2.0);
    EXPECT_LE(sounds::PeakDbfs(sounds::FullScaleFractions(wave->samples)),
              sounds::kPeakCeilingDbfs + 0.01);
  }
}

struct Figures {
  const char* file;
  sounds::SoundFigures figures;
};

// The ear-substitute figures of every built sound, printed for the log.
std::vector<Figures> MeasureAll() {
  std::vector<Figures> all;
  for (const char* file : kSounds) {
    const auto wave = ParseWave(ReadBytes(kData / file));
    if (!wave || wave->samples.empty()) {
      ADD_FAILURE() << file << ": missing or empty";
      continue;
    }
    const auto samples = sounds::FullScaleFractions(wave->samples);
    all.push_back({file, sounds::Measure(samples, static_cast<int>(wave->sample_rate))});
    const sounds::SoundFigures& f = all.back().figures;
    std::printf(
        "%-11s %6.1f LUFS, small speaker %6.1f, %3.0f %% over 300 Hz, %4.1f %% over 3 kHz, tail "
        "%5.1f dB, release %3.0f ms, peak %5.1f dBFS, RMS %6.1f dBFS\n",
        file, f.loudness_lufs, f.small_speaker_lufs, 100 * f.share_above_300_hz,
        100 * f.share_above_3_khz, f.tail_db, 1000 * f.release_seconds, f.peak_dbfs,
        f.active_rms_dbfs);
  }
  return all;
}

// The spread of one figure over all sounds, with every sound at least floor.
void ExpectSpreadAtMost(const std::vector<Figures>& all, double sounds::SoundFigures::*figure,
                        double floor, double spread) {
  double quietest = 0;
  double loudest = -200;
  const char* quietest_file = "";
  const char* loudest_file = "";
  for (const Figures& row : all) {
    const double value = row.figures.*figure;
    EXPECT_GT(value, floor) << row.file << " is too quiet to hear over the game";
    if (value < quietest) {
      quietest = value;
      quietest_file = row.file;
    }
    if (value > loudest) {
      loudest = value;
      loudest_file = row.file;
    }
  }
  EXPECT_LE(loudest - quietest, spread) << "quietest " << quietest_file << " " << quietest
                                        << ", loudest " << loudest_file << " " << loudest;
}

TEST(SoundsTest, AllSoundsAreEquallyLoudToTheEarAndOnASmallSpeaker) {
  const std::vector<Figures> all = MeasureAll();
  ASSERT_EQ(all.size(), std::size(kSounds));
  {
    SCOPED_TRACE("integrated loudness, LUFS");
    ExpectSpreadAtMost(all, &sounds::SoundFigures::loudness_lufs, -30, 1.0);
  }
  {
    SCOPED_TRACE("through the small speaker's 250 Hz high-pass, LUFS");
    ExpectSpreadAtMost(all, &sounds::SoundFigures::small_speaker_lufs, -30, 4.0);
  }
  {
    SCOPED_TRACE("RMS over the active part, dBFS");
    ExpectSpreadAtMost(all, &sounds::SoundFigures::active_rms_dbfs, -30, 3.0);
  }
}

// A sound cut off while it still sounds ends in a click and sounds broken off.
TEST(SoundsTest, EverySoundDiesAwayAtItsEnd) {
  for (const Figures& row : MeasureAll()) {
    EXPECT_GE(row.figures.tail_db, 30.0)
        << row.file << ": its last 10 ms against its loudest 10 ms";
  }
}

struct SoundRow {
  const char* file;
  double at_least;
};

// Each named sound's figure is at least its row's floor.
void ExpectAtLeast(std::span<const SoundRow> rows, double sounds::SoundFigures::*figure) {
  const std::vector<Figures> all = MeasureAll();
  for (const SoundRow& row : rows) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const Figures& measured) {
      return std::string_view(measured.file) == row.file;
    });
    if (found == all.end()) {
      ADD_FAILURE() << row.file << " not measured";
      continue;
    }
    EXPECT_GE(found->figures.*figure, row.at_least) << row.file;
  }
}

// The tunes that end on a held chord let it ring out instead of stopping
// short, as a real chord played and let go does.
TEST(SoundsTest, HeldChordsRingOutAtTheirEnd) {
  constexpr SoundRow kHeldChords[] = {{"start.wav", 0.15},  {"toki.wav", 0.15},
                                      {"lv.wav", 0.15},     {"hakken.wav", 0.15},
                                      {"nakama.wav", 0.15}, {"zaru.wav", 0.15}};
  ExpectAtLeast(kHeldChords, &sounds::SoundFigures::release_seconds);
}

// The chimes and the fanfares carry sparkle above 3 kHz, where square waves
// and bells keep little, so they do not sound muffled on good speakers.
TEST(SoundsTest, ChimesAndFanfaresSparkleAbove3Kilohertz) {
  constexpr SoundRow kBright[] = {{"store.wav", 0.015}, {"hp.wav", 0.012}, {"takara.wav", 0.015},
                                  {"start.wav", 0.08},  {"lv.wav", 0.04},  {"hakken.wav", 0.05},
                                  {"nakama.wav", 0.07}, {"zaru.wav", 0.04}};
  ExpectAtLeast(kBright, &sounds::SoundFigures::share_above_3_khz);
}

TEST(SoundsTest, TheFightSoundHasACrackASmallSpeakerCarries) {
  const auto wave = ParseWave(ReadBytes(kData / "teki.wav"));
  ASSERT_TRUE(wave);
  const auto samples = sounds::FullScaleFractions(wave->samples);
  EXPECT_GE(sounds::ShareOfEnergyAbove(samples, static_cast<int>(wave->sample_rate), 300), 0.40);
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
