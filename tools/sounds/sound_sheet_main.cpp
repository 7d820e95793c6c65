// Draws the overview sheet of every sound into a BMP file, for docs/ (the
// picture of the sounds that the contact sheet is for the pictures):
// pelun3_sound_sheet FILE. Each sound gets a row: its name, loudness and
// peak; a spectrogram over time on a logarithmic frequency scale; and its
// level in 10 ms steps against the loudness every sound is brought to.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <string>
#include <vector>

#include "pictures/bmp_file.h"
#include "pictures/canvas.h"
#include "pictures/pixel_font.h"
#include "sounds/loudness.h"
#include "sounds/sound_list.h"
#include "sounds/synth.h"

using namespace pelun3;
using pictures::Canvas;
using pictures::Colour;
using pictures::Paint;

namespace {

constexpr int kMargin = 8;
constexpr int kLabelWidth = 150;
constexpr int kFramePixels = 2;         // per 10 ms of sound
constexpr double kFrameSeconds = 0.010;
constexpr int kLongestFrames = 200;     // two seconds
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

std::string Decibels(double db) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", db);
  return text;
}

void DrawRow(Canvas& sheet, int top, std::string_view file, const std::vector<int16_t>& samples) {
  using namespace pictures::palette;
  const std::vector<double> signal(samples.begin(), samples.end());
  std::vector<double> scaled(signal.size());
  std::transform(signal.begin(), signal.end(), scaled.begin(), [](double s) { return s / 32768.0; });
  int peak = 1;
  for (const int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  pictures::DrawText(sheet, kMargin, top + 4, std::string(file), kWhite, 2);
  pictures::DrawText(sheet, kMargin, top + 24, "RMS " + Decibels(sounds::ActiveLoudnessDbfs(scaled, sounds::kSampleRate)), kLeaf);
  pictures::DrawText(sheet, kMargin, top + 34, "PEAK " + Decibels(20 * std::log10(peak / 32768.0)), kGold);

  const int left = kMargin + kLabelWidth;
  const auto frame = static_cast<size_t>(kFrameSeconds * sounds::kSampleRate);
  const int frames = static_cast<int>(samples.size() / frame);
  sheet.Rect(left, top, kLongestFrames * kFramePixels, kSpectrumRows + kLevelRows + 1, kInk);
  for (int f = 0; f < frames; ++f) {
    const size_t centre = static_cast<size_t>(f) * frame + frame / 2;
    for (int row = 0; row < kSpectrumRows; ++row) {
      const double hz = kLowestHz * std::pow(kHighestHz / kLowestHz, (kSpectrumRows - 1 - row + 0.5) / kSpectrumRows);
      sheet.Rect(left + f * kFramePixels, top + row, kFramePixels, 1, Heat(LevelDb(samples, centre, hz)));
    }
    // The level of this 10 ms, on a scale from -60 dBFS at the bottom to 0.
    double sum = 0;
    for (size_t i = 0; i < frame; ++i) sum += std::pow(scaled[static_cast<size_t>(f) * frame + i], 2);
    const double db = 10 * std::log10(sum / static_cast<double>(frame) + 1e-12);
    const int height = std::clamp(static_cast<int>(std::lround((db + 60) / 60 * kLevelRows)), 0, kLevelRows);
    sheet.Rect(left + f * kFramePixels, top + kSpectrumRows + 1 + kLevelRows - height, kFramePixels, height, kAqua);
  }
  // The loudness every sound is brought to, across the level strip.
  const int target = top + kSpectrumRows + 1 + kLevelRows -
                     static_cast<int>(std::lround((sounds::kTargetLoudnessDbfs + 60) / 60 * kLevelRows));
  sheet.Rect(left, target, kLongestFrames * kFramePixels, 1, Paint(kRed, 8));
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
    Canvas sheet(2 * kMargin + kLabelWidth + kLongestFrames * kFramePixels, 2 * kMargin + 14 + rows * kRowPitch,
                 pictures::palette::kSlate);
    pictures::DrawText(sheet, kMargin, kMargin, "50 HZ TO 11 KHZ OVER 2 S - LEVEL IN 10 MS STEPS - RED TARGET LOUDNESS",
                       pictures::palette::kPebble);
    for (int i = 0; i < rows; ++i) DrawRow(sheet, kMargin + 14 + i * kRowPitch, sounds[static_cast<size_t>(i)].file, sounds[static_cast<size_t>(i)].make());
    pictures::WriteBmp(argv[1], sheet);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelun3_sound_sheet: %s\n", error.what());
    return 1;
  }
}
