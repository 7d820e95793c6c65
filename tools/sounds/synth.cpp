// Notes are rendered by phase accumulation, so glides and vibrato stay smooth;
// noise is a sample-and-hold of a fixed pseudo-random sequence whose hold rate
// is its "pitch", which makes the same effect come out of every build.
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelun3::sounds {

namespace {

constexpr double kFadeSeconds = 0.004;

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

double Oscillator(Wave wave, double phase, uint32_t& noise_state, double& noise_value, double& last_phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * std::numbers::pi * cycle);
    case Wave::kSquare:
      return cycle < 0.5 ? 0.7 : -0.7;  // squares sound louder than their peak
    case Wave::kTriangle:
      return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    case Wave::kSaw:
      return 2 * cycle - 1;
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

Sound::Sound(double seconds) : mix_(static_cast<size_t>(seconds * kSampleRate), 0.0) {}

void Sound::Add(const Note& note) {
  const auto first = static_cast<size_t>(note.start * kSampleRate);
  const auto count = static_cast<size_t>((note.length + note.release) * kSampleRate);
  const double ratio = note.to_hz / note.from_hz;
  double phase = 0;
  double last_phase = -1;
  uint32_t noise_state = 2463534242u;
  double noise_value = 0;
  for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = note.from_hz * std::pow(ratio, std::min(1.0, t / note.length));
    hz *= 1 + note.vibrato_depth * std::sin(2 * std::numbers::pi * note.vibrato_hz * t);
    mix_[first + i] += note.volume * Envelope(note, t) * Oscillator(note.wave, phase, noise_state, noise_value, last_phase);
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

std::vector<int16_t> Sound::Finish(double peak) const {
  double loudest = 0;
  for (const double sample : mix_) loudest = std::max(loudest, std::abs(sample));
  const double gain = loudest > 0 ? peak / loudest : 0;
  const auto fade = static_cast<size_t>(kFadeSeconds * kSampleRate);
  std::vector<int16_t> samples(mix_.size());
  for (size_t i = 0; i < mix_.size(); ++i) {
    double edge = 1;
    if (i < fade) edge = static_cast<double>(i) / fade;
    if (mix_.size() - i <= fade) edge = std::min(edge, static_cast<double>(mix_.size() - 1 - i) / fade);
    samples[i] = static_cast<int16_t>(std::lround(mix_[i] * gain * edge * 32767));
  }
  return samples;
}

}  // namespace pelun3::sounds
