// The figures that stand in for a listener's ear when a sound is judged: how
// loud it is, how loud on a small speaker, how much of it lies high enough for
// such a speaker to carry, whether it dies away at its end, and its peak. The
// sound sheet prints them and the content tests hold the built files to them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pelun3::sounds {

struct SoundFigures {
  double loudness_lufs = 0;
  double small_speaker_lufs = 0;
  double share_above_300_hz = 0;  // of the energy, 0 to 1
  double share_above_3_khz = 0;   // the air and sparkle, 0 to 1
  double tail_db = 0;             // how far the last 10 ms lie under the loudest 10 ms
  double peak_dbfs = 0;
  double active_rms_dbfs = 0;
  double release_seconds = 0;
};

// The samples of a 16-bit file as fractions of full scale.
std::vector<double> FullScaleFractions(std::span<const int16_t> samples);

SoundFigures Measure(std::span<const double> samples, int sample_rate);

// The share of the sound's energy at and above hz, from its whole spectrum.
double ShareOfEnergyAbove(std::span<const double> samples, int sample_rate, double hz);

// The level of the last 10 ms under that of the loudest 10 ms anywhere in
// the sound, in dB (positive when the end is quieter); +inf for a silent end.
double TailDb(std::span<const double> samples, int sample_rate);

double PeakDbfs(std::span<const double> samples);

// How long the sound's end takes to die away: from the last moment its level
// (over 10 ms) lies within 6 dB of its loudest 10 ms, to the first moment
// after that when it lies 40 dB under it, or the end of the sound. A held
// chord cut short falls in a few tens of milliseconds; one that rings out
// naturally takes a good part of a second.
double ReleaseSeconds(std::span<const double> samples, int sample_rate);

}  // namespace pelun3::sounds
