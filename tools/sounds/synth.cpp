// Notes are rendered by phase accumulation, so glides and vibrato stay smooth.
// Square, saw and triangle are summed from their harmonics up to the Nyquist
// frequency of the moment, so a glide never folds a harmonic back down as an
// alias; noise is a sample-and-hold of a fixed pseudo-random sequence whose
// hold rate is its "pitch", which makes the same effect come out of every build.
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sounds/filters.h"
#include "sounds/level.h"

namespace pelun3::sounds {

namespace {

constexpr double kFadeSeconds = 0.004;
// A touch of air over the whole set: squares and triangles keep little of
// their energy above 3 kHz, and without it the sounds come out muffled on
// good speakers and headphones.
constexpr double kAirHz = 3500;
constexpr double kAirDb = 4;

double Envelope(const Note& note, double t) {
  double level = note.attack > 0 ? std::min(1.0, t / note.attack) : 1.0;
  level *= std::exp(-note.decay * std::min(t, note.length));
  if (t > note.length) {
    if (note.release <= 0) return 0;
    const double into_release = (t - note.length) / note.release;
    level *= into_release >= 1 ? 0.0 : (1 - into_release) * (1 - into_release);
  }
  return level;
}

// The Fourier series of the three pitched waves, each harmonic k weighted by
// its coefficient and faded out over the last harmonic spacing below Nyquist,
// so that harmonics enter and leave smoothly while the pitch moves. The sines
// of k times the angle come from the Chebyshev recurrence.
double BandLimited(Wave wave, double cycle, double hz) {
  constexpr double kNyquist = kSampleRate / 2.0;
  const double x = 2 * std::numbers::pi * cycle;
  const double twice_cos = 2 * std::cos(x);
  double previous = 0;
  double current = std::sin(x);
  double sum = 0;
  for (int k = 1; k * hz < kNyquist; ++k) {
    const double fade = std::min(1.0, (kNyquist - k * hz) / hz);
    double weight = 0;
    switch (wave) {
      case Wave::kSquare:
        weight = k % 2 == 1 ? 4 / (std::numbers::pi * k) : 0;
        break;
      case Wave::kSaw:
        weight = (k % 2 == 1 ? 2 : -2) / (std::numbers::pi * k);
        break;
      case Wave::kTriangle:
        weight =
            k % 2 == 0 ? 0 : (k % 4 == 1 ? 8 : -8) / (std::numbers::pi * std::numbers::pi * k * k);
        break;
      case Wave::kSine:
      case Wave::kNoise:
        weight = k == 1 ? 1 : 0;
        break;
    }
    sum += weight * fade * current;
    const double next = twice_cos * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

double Oscillator(Wave wave, double phase, double hz, uint32_t& noise_state, double& noise_value,
                  double& last_phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * std::numbers::pi * cycle);
    case Wave::kSquare:
      return 0.7 * BandLimited(wave, cycle, hz);  // squares sound louder than their peak
    case Wave::kTriangle:
    case Wave::kSaw:
      return BandLimited(wave, cycle, hz);
    case Wave::kNoise:
      if (std::floor(phase) != std::floor(last_phase)) {
        noise_state = noise_state * 1103515245u + 12345u;
        noise_value = static_cast<double>((noise_state >> 9) & 0xFFFF) / 32767.5 - 1;
      }
      last_phase = phase;
      return noise_value;
  }
  return 0;
}

}  // namespace

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Sound::Add(const Note& note) {
  const auto first = static_cast<size_t>(note.start * kSampleRate);
  const auto count = static_cast<size_t>((note.length + note.release) * kSampleRate);
  mix_.resize(std::max(mix_.size(), first + count), 0.0);
  const double ratio = note.to_hz / note.from_hz;
  double phase = 0;
  double last_phase = -1;
  uint32_t noise_state = 2463534242u;
  double noise_value = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = note.from_hz * std::pow(ratio, std::min(1.0, t / note.length));
    hz *= 1 + note.vibrato_depth * std::sin(2 * std::numbers::pi * note.vibrato_hz * t);
    mix_[first + i] += note.volume * Envelope(note, t) *
                       Oscillator(note.wave, phase, hz, noise_state, noise_value, last_phase);
    phase += hz / kSampleRate;
  }
}

void Sound::AddChord(Note note, std::initializer_list<int> midi_notes) {
  for (const int midi : midi_notes) {
    note.from_hz = note.to_hz = Midi(midi);
    Add(note);
  }
}

void Sound::AddMelody(Note note, double step, std::initializer_list<int> midi_notes) {
  for (const int midi : midi_notes) {
    note.from_hz = note.to_hz = Midi(midi);
    Add(note);
    note.start += step;
  }
}

std::vector<int16_t> Sound::Finish() const {
  const Biquad air = HighShelf(kAirHz, kAirDb, kSampleRate);
  std::vector<double> mix = Filtered(mix_, std::span(&air, 1));
  // The fades come before the levelling, so that the loudness it sets is
  // the loudness of what is played, also for a sound of a tenth of a second.
  const auto fade = static_cast<size_t>(kFadeSeconds * kSampleRate);
  for (size_t i = 0; i < mix.size(); ++i) {
    double edge = 1;
    if (i < fade) edge = static_cast<double>(i) / fade;
    if (mix.size() - i <= fade)
      edge = std::min(edge, static_cast<double>(mix.size() - 1 - i) / fade);
    mix[i] *= edge;
  }
  Level(mix, kSampleRate);
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(mix[i] * 32767));
  return samples;
}

}  // namespace pelun3::sounds
