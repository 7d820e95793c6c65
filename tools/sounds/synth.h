// A tiny synthesiser for the game's sound effects: notes of simple waves with
// a pitch glide, an envelope and vibrato, mixed and brought to one loudness.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pelun3::sounds {

inline constexpr int kSampleRate = 22050;

enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

struct Note {
  double start = 0;      // seconds from the start of the sound
  double length = 0.1;   // seconds until the release begins
  double from_hz = 440;  // the pitch glides from here...
  double to_hz = 440;    // ...to here over the length, then holds
  Wave wave = Wave::kSquare;
  double volume = 1.0;
  double attack = 0.005;  // seconds of rise
  double release = 0.05;  // seconds of fall after the length
  double decay = 0;       // exponential fall per second while held (bells, drums)
  double vibrato_hz = 0;
  double vibrato_depth = 0;  // fraction of the pitch
};

// The frequency of a MIDI note number (69 is A 440 Hz).
double Midi(int note);

// A sound lasts until its last note has died away, so that no release is cut.
class Sound {
 public:
  void Add(const Note& note);
  // The same note at each pitch, for chords.
  void AddChord(Note note, std::initializer_list<int> midi_notes);
  // The note at each pitch in turn, starting step seconds apart.
  void AddMelody(Note note, double step, std::initializer_list<int> midi_notes);

  // The mix with a little air lifted above 3 kHz, brought to the loudness
  // every sound of the game shares (see level.h), its peaks held below the
  // ceiling by a limiter, with short fades at both ends so that it neither
  // starts nor stops with a click.
  std::vector<int16_t> Finish() const;

 private:
  std::vector<double> mix_;
};

}  // namespace pelun3::sounds
