// Draws the overview sheet of every sound into a BMP file, for docs/ (the
// picture of the sounds that the contact sheet is for the pictures):
// pelun3_sound_sheet FILE. Each sound gets a row: its name and the figures
// that stand in for an ear (loudness, loudness on a small speaker, the shares
// of its energy above 300 Hz and above 3 kHz, how far its end lies under its
// loudest part and how long it takes to die away, peak); a spectrogram over time on a logarithmic
// frequency scale; and its K-weighted level in 10 ms steps, whole and through the small speaker's
// high-pass, against the loudness every sound is brought to. The figures are
// also printed as a Markdown table, for docs/sounds.md.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "pictures/bmp_file.h"
#include "pictures/canvas.h"
#include "pictures/pixel_font.h"
#include "sounds/filters.h"
#include "sounds/level.h"
#include "sounds/loudness.h"
#include "sounds/sound_figures.h"
#include "sounds/sound_list.h"
#include "sounds/synth.h"

using namespace pelun3;
using pictures::Canvas;
using pictures::Colour;
using pictures::Paint;

namespace {

constexpr int kMargin = 8;
constexpr int kLabelWidth = 150;
constexpr int kFramePixels = 2;  // per 10 ms of sound
constexpr double kFrameSeconds = 0.010;
constexpr int kLongestFrames = 200;  // two seconds
constexpr int kSpectrumRows = 48;
constexpr int kLevelRows = 20;
constexpr int kRowPitch = kSpectrumRows + kLevelRows + 10;
constexpr double kLowestHz = 50;
constexpr double kHighestHz = sounds::kSampleRate / 2.0;
constexpr int kAnalysisSamples = 512;

// Dark to bright through the game's own palette, for -80 dB to 0 dB.
Colour Heat(double db) {
  using namespace pictures::palette;
  static const Colour kSteps[] = {kInk, kViolet, kPurple, kRose, kEmber, kGold, kCream};
  const double t = std::clamp((db + 80) / 80, 0.0, 1.0) * (std::size(kSteps) - 1);
  return kSteps[static_cast<size_t>(std::lround(t))];
}

// The level in dB (full scale 0) of the component at hz in a Hann window
// centred on sample centre.
double LevelDb(const std::vector<int16_t>& samples, size_t centre, double hz) {
  const double w = 2 * std::numbers::pi * hz / sounds::kSampleRate;
  double re = 0;
  double im = 0;
  double window_sum = 0;
  for (int i = 0; i < kAnalysisSamples; ++i) {
    const auto at = static_cast<long>(centre) + i - kAnalysisSamples / 2;
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kAnalysisSamples - 1));
    window_sum += hann;
    if (at < 0 || at >= static_cast<long>(samples.size())) continue;
    const double x = samples[static_cast<size_t>(at)] / 32768.0 * hann;
    re += x * std::cos(w * i);
    im += x * std::sin(w * i);
  }
  return 20 * std::log10(2 * std::hypot(re, im) / window_sum + 1e-9);
}

std::string Figure(const char* format, double value) {
  if (std::isinf(value)) return value > 0 ? "SILENT" : "-INF";
  char text[24];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The K-weighted level of each 10 ms, on the scale of a block's loudness.
std::vector<double> FrameLoudness(std::span<const double> weighted, size_t frame) {
  std::vector<double> levels;
  for (size_t at = 0; at + frame <= weighted.size(); at += frame) {
    double sum = 0;
    for (const double sample : weighted.subspan(at, frame)) sum += sample * sample;
    levels.push_back(-0.691 + 10 * std::log10(sum / static_cast<double>(frame) + 1e-12));
  }
  return levels;
}

// The strip runs from -60 at its foot to 0 at its top.
int StripHeight(double level) {
  return std::clamp(static_cast<int>(std::lround((level + 60) / 60 * kLevelRows)), 0, kLevelRows);
}

void DrawRow(Canvas& sheet, int top, std::string_view file, const std::vector<int16_t>& samples) {
  using namespace pictures::palette;
  const std::vector<double> signal = sounds::FullScaleFractions(samples);
  const sounds::SoundFigures figures = sounds::Measure(signal, sounds::kSampleRate);
  pictures::DrawText(sheet, kMargin, top + 4, std::string(file), kWhite, 2);
  pictures::DrawText(sheet, kMargin, top + 22, "LUFS " + Figure("%.1f", figures.loudness_lufs),
                     kAqua);
  pictures::DrawText(sheet, kMargin, top + 31,
                     "SMALL SPEAKER " + Figure("%.1f", figures.small_speaker_lufs), kLilac);
  // Percentages, and decibels and milliseconds, within the width of the
  // figures' column.
  pictures::DrawText(sheet, kMargin, top + 40,
                     "OVER 300HZ " + Figure("%.0f", 100 * figures.share_above_300_hz) + " 3KHZ " +
                         Figure("%.1f", 100 * figures.share_above_3_khz),
                     kLeaf);
  pictures::DrawText(sheet, kMargin, top + 49,
                     "TAIL " + Figure("%.0f", -figures.tail_db) + " REL " +
                         Figure("%.0f", 1000 * figures.release_seconds) + " MS",
                     kPink);
  pictures::DrawText(sheet, kMargin, top + 58, "PEAK " + Figure("%.1f", figures.peak_dbfs), kGold);

  const int left = kMargin + kLabelWidth;
  const auto frame = static_cast<size_t>(kFrameSeconds * sounds::kSampleRate);
  const int frames = static_cast<int>(samples.size() / frame);
  sheet.Rect(left, top, kLongestFrames * kFramePixels, kSpectrumRows + kLevelRows + 1, kInk);
  for (int f = 0; f < frames; ++f) {
    const size_t centre = static_cast<size_t>(f) * frame + frame / 2;
    for (int row = 0; row < kSpectrumRows; ++row) {
      const double hz = kLowestHz * std::pow(kHighestHz / kLowestHz,
                                             (kSpectrumRows - 1 - row + 0.5) / kSpectrumRows);
      sheet.Rect(left + f * kFramePixels, top + row, kFramePixels, 1,
                 Heat(LevelDb(samples, centre, hz)));
    }
  }
  const std::vector<double> weighted =
      sounds::Filtered(signal, sounds::KWeighting(sounds::kSampleRate));
  const std::vector<double> whole = FrameLoudness(weighted, frame);
  const std::vector<double> small = FrameLoudness(
      sounds::Filtered(weighted,
                       sounds::ButterworthHighPass(sounds::kSmallSpeakerHz, sounds::kSampleRate)),
      frame);
  const int foot = top + kSpectrumRows + 1 + kLevelRows;
  for (size_t f = 0; f < whole.size(); ++f) {
    const int x = left + static_cast<int>(f) * kFramePixels;
    sheet.Rect(x, foot - StripHeight(whole[f]), kFramePixels, StripHeight(whole[f]), kAqua);
    sheet.Rect(x, foot - StripHeight(small[f]), kFramePixels, StripHeight(small[f]), kLilac);
  }
  // The loudness every sound is brought to, across the level strip.
  sheet.Rect(left, foot - StripHeight(sounds::kTargetLoudnessLufs), kLongestFrames * kFramePixels,
             1, Paint(kRed, 8));
  std::printf("| %s | %.1f | %.1f | %.0f %% | %.1f %% | %s | %.0f ms | %.1f |\n",
              std::string(file).c_str(), figures.loudness_lufs, figures.small_speaker_lufs,
              100 * figures.share_above_300_hz, 100 * figures.share_above_3_khz,
              std::isinf(figures.tail_db) ? "silent" : Figure("%.0f dB", -figures.tail_db).c_str(),
              1000 * figures.release_seconds, figures.peak_dbfs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  try {
    const auto sounds = sounds::AllSounds();
    const int rows = static_cast<int>(sounds.size());
    Canvas sheet(2 * kMargin + kLabelWidth + kLongestFrames * kFramePixels,
                 2 * kMargin + 14 + rows * kRowPitch, pictures::palette::kSlate);
    pictures::DrawText(sheet, kMargin, kMargin,
                       "50 HZ TO 11 KHZ - AQUA LEVEL - LILAC ON SMALL SPEAKER - RED TARGET",
                       pictures::palette::kPebble);
    std::printf(
        "| Sound | LUFS | Small speaker LUFS | Energy over 300 Hz | Over 3 kHz | Tail | Release "
        "| Peak dBFS |\n|---|---|---|---|---|---|---|---|\n");
    for (int i = 0; i < rows; ++i)
      DrawRow(sheet, kMargin + 14 + i * kRowPitch, sounds[static_cast<size_t>(i)].file,
              sounds[static_cast<size_t>(i)].make());
    pictures::WriteBmp(argv[1], sheet);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelun3_sound_sheet: %s\n", error.what());
    return 1;
  }
}
