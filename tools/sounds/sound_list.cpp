// The recipes. Pitches are MIDI note numbers (60 is middle C); every sound is
// brought to the same loudness by Finish, so the volumes here only balance the
// notes within one sound. Bass voices are soft saws rather than pure tones:
// a laptop's speaker drops their fundamentals, and their harmonics let the ear
// hear the depth all the same. The five fanfares each have a tune, a key and a
// rhythm of their own, so a player knows what happened before reading it.
#include "sounds/sound_list.h"

#include <initializer_list>
#include <utility>

#include "sounds/synth.h"

namespace pelun3::sounds {

namespace {

using enum Wave;

// Sparkle over a chime or a fanfare's last chord: tiny sine pings two octaves
// above the tune, each gone within a tenth of a second. A good speaker shows
// the glitter above 3 kHz; a small one leaves it out without harm.
void AddSparkle(Sound& s, double start, double step, std::initializer_list<int> midi_notes,
                double volume = 0.12) {
  s.AddMelody({.start = start,
               .length = 0.1,
               .wave = kSine,
               .volume = volume,
               .attack = 0.001,
               .release = 0.08,
               .decay = 18},
              step, midi_notes);
}

// The release of a held chord at the end of a tune: long enough to ring out
// rather than stop.
constexpr double kRingOut = 0.35;

// A short tick for every button.
std::vector<int16_t> Click() {
  Sound s;
  s.Add({.length = 0.015,
         .from_hz = 1600,
         .to_hz = 900,
         .wave = kSquare,
         .attack = 0.001,
         .release = 0.09});
  s.Add({.length = 0.01,
         .from_hz = 9000,
         .to_hz = 9000,
         .wave = kNoise,
         .volume = 0.3,
         .attack = 0.001,
         .release = 0.02});
  return s.Finish();
}

// The start of a run, in D major: a marching call with a dotted rhythm that
// climbs to a held high D over a bass of tonic and dominant.
std::vector<int16_t> StartFanfare() {
  Sound s;
  const Note lead{.wave = kSquare, .volume = 0.5, .release = 0.04};
  struct Step {
    double start;
    double length;
    int midi;
  };
  for (const Step& step : {Step{0.0, 0.16, 69},
                           {0.2, 0.06, 69},
                           {0.28, 0.16, 74},
                           {0.48, 0.06, 74},
                           {0.56, 0.16, 78},
                           {0.76, 0.06, 76},
                           {0.84, 0.3, 78},
                           {1.16, 0.45, 86}}) {
    Note note = lead;
    note.start = step.start;
    note.length = step.length;
    note.from_hz = note.to_hz = Midi(step.midi);
    if (step.midi == 86) {
      note.release = kRingOut;
      note.vibrato_hz = 6;
      note.vibrato_depth = 0.01;
    }
    s.Add(note);
  }
  s.AddChord({.start = 1.16, .length = 0.45, .wave = kTriangle, .volume = 0.3, .release = kRingOut},
             {74, 78, 81});
  AddSparkle(s, 1.18, 0.09, {105, 110, 114, 110});
  s.AddMelody({.length = 0.22, .wave = kSaw, .volume = 0.35, .release = 0.05}, 0.28,
              {50, 45, 50, 45});
  s.Add({.start = 1.16,
         .length = 0.45,
         .from_hz = Midi(38),
         .to_hz = Midi(38),
         .wave = kSaw,
         .volume = 0.35,
         .release = kRingOut});
  return s.Finish();
}

// Two quick rising notes: yes.
std::vector<int16_t> Confirm() {
  Sound s;
  s.AddMelody({.length = 0.07, .wave = kSquare, .release = 0.08}, 0.08, {76, 83});
  return s.Finish();
}

// The shop's door bell: three bell strokes.
std::vector<int16_t> StoreJingle() {
  Sound s;
  const Note bell{.length = 0.5, .wave = kSine, .attack = 0.002, .release = 0.1, .decay = 5};
  s.AddMelody(bell, 0.15, {84, 79, 88});
  Note overtone = bell;
  overtone.volume = 0.25;
  overtone.decay = 9;
  s.AddMelody(overtone, 0.15, {96, 91, 100});
  AddSparkle(s, 0.002, 0.15, {108, 103, 112}, 0.22);
  return s.Finish();
}

// Training: two drum beats and a harder third with a grunt. The drum is a
// tom, not a kick: its skin rings in the low middle and its stick slaps, so
// the beats carry on a small speaker.
std::vector<int16_t> TrainingDrum() {
  Sound s;
  for (int i = 0; i < 3; ++i) {
    const double start = 0.22 * i;
    const double volume = i == 2 ? 1.0 : 0.7;
    s.Add({.start = start,
           .length = 0.12,
           .from_hz = 150,
           .to_hz = 70,
           .wave = kSine,
           .volume = 0.35 * volume,
           .attack = 0.002,
           .release = 0.08,
           .decay = 10});
    s.Add({.start = start,
           .length = 0.1,
           .from_hz = 420,
           .to_hz = 260,
           .wave = kTriangle,
           .volume = 0.8 * volume,
           .attack = 0.001,
           .release = 0.06,
           .decay = 14});
    s.Add({.start = start,
           .length = 0.03,
           .from_hz = 5000,
           .to_hz = 2500,
           .wave = kNoise,
           .volume = 0.5 * volume,
           .attack = 0.001,
           .release = 0.04,
           .decay = 20});
  }
  s.Add({.start = 0.47,
         .length = 0.14,
         .from_hz = 300,
         .to_hz = 190,
         .wave = kSaw,
         .volume = 0.45,
         .attack = 0.02,
         .release = 0.15,
         .vibrato_hz = 30,
         .vibrato_depth = 0.04});
  return s.Finish();
}

// Healing: a rising, shimmering arpeggio.
std::vector<int16_t> HealingChime() {
  Sound s;
  const Note chime{.length = 0.35,
                   .wave = kSine,
                   .attack = 0.003,
                   .release = 0.25,
                   .decay = 4,
                   .vibrato_hz = 7,
                   .vibrato_depth = 0.006};
  s.AddMelody(chime, 0.09, {72, 76, 79, 84});
  Note sparkle = chime;
  sparkle.volume = 0.3;
  sparkle.wave = kTriangle;
  s.AddMelody(sparkle, 0.09, {84, 88, 91, 96});
  AddSparkle(s, 0.01, 0.09, {103, 108, 110, 115}, 0.2);
  return s.Finish();
}

// A level gained, in F major: a quick scale run straight up an octave, then a
// bright trill on the top note and a ringing chord.
std::vector<int16_t> LevelUpJingle() {
  Sound s;
  s.AddMelody({.length = 0.04, .wave = kSquare, .volume = 0.5, .release = 0.02}, 0.05,
              {77, 79, 81, 82, 84, 86, 88, 89});
  s.AddMelody({.start = 0.4, .length = 0.03, .wave = kSquare, .volume = 0.45, .release = 0.02},
              0.045, {89, 93, 89, 93, 89, 93});
  s.AddChord({.start = 0.68,
              .length = 0.35,
              .wave = kTriangle,
              .volume = 0.5,
              .release = kRingOut,
              .vibrato_hz = 6,
              .vibrato_depth = 0.008},
             {77, 81, 84, 89});
  s.Add({.start = 0.68,
         .length = 0.35,
         .from_hz = Midi(41),
         .to_hz = Midi(41),
         .wave = kTriangle,
         .release = kRingOut});
  AddSparkle(s, 0.7, 0.07, {101, 105, 108, 113, 108});
  return s.Finish();
}

// Death: slow falling tones ending on a long low note. The bass is a soft saw
// whose upper harmonics let a small speaker hint at the depth it cannot play.
std::vector<int16_t> DeathTones() {
  Sound s;
  const Note fall{.length = 0.26, .wave = kSquare, .volume = 0.5, .attack = 0.01, .release = 0.06};
  s.AddMelody(fall, 0.32, {67, 66, 65});
  s.Add({.start = 0.96,
         .length = 0.7,
         .from_hz = Midi(64),
         .to_hz = Midi(52),
         .wave = kSquare,
         .volume = 0.5,
         .attack = 0.01,
         .release = 0.3,
         .vibrato_hz = 4,
         .vibrato_depth = 0.02});
  const Note bass{.length = 0.26, .wave = kSaw, .volume = 0.3, .attack = 0.01, .release = 0.06};
  s.AddMelody(bass, 0.32, {43, 42, 41});
  s.Add({.start = 0.96,
         .length = 0.7,
         .from_hz = Midi(40),
         .to_hz = Midi(28),
         .wave = kSaw,
         .volume = 0.3,
         .attack = 0.01,
         .release = 0.3});
  return s.Finish();
}

// A boss: a deep bell struck twice over a slow swell of a minor chord in two
// octaves, a dark sound without the rasp of a held buzz. The bell's upper
// partials and the swell's reedy voices carry it on a small speaker that
// drops its hum.
std::vector<int16_t> BossOminous() {
  Sound s;
  for (const double start : {0.0, 0.55}) {
    const Note bell{.start = start,
                    .length = 0.9,
                    .wave = kSine,
                    .volume = 0.3,
                    .attack = 0.004,
                    .release = 0.1,
                    .decay = 3.5};
    // Bell partials lie at inharmonic ratios: that is what makes a toll.
    s.AddChord(bell, {40});
    Note partial = bell;
    for (const auto& [ratio, volume] :
         {std::pair{2.76, 0.4}, {4.1, 0.6}, {5.4, 0.5}, {8.9, 0.3}, {13.3, 0.15}}) {
      partial.from_hz = partial.to_hz = Midi(40) * ratio;
      partial.volume = volume;
      partial.decay = 3.5 * ratio / 3;
      s.Add(partial);
    }
  }
  s.AddChord({.length = 1.1,
              .wave = kSaw,
              .volume = 0.22,
              .attack = 0.5,
              .release = 0.3,
              .vibrato_hz = 5,
              .vibrato_depth = 0.004},
             {52, 55, 58});
  s.AddChord({.start = 0.3,
              .length = 0.8,
              .wave = kSaw,
              .volume = 0.12,
              .attack = 0.4,
              .release = 0.3,
              .vibrato_hz = 5,
              .vibrato_depth = 0.004},
             {64, 67, 70});
  return s.Finish();
}

// A treasure chest: the clunk of its lid, then a twinkle of notes in the
// middle of the keyboard, twice, with a soft shimmer an octave above. Full or
// empty, a chest opens with it.
std::vector<int16_t> TreasureSparkle() {
  Sound s;
  s.Add({.length = 0.03,
         .from_hz = 330,
         .to_hz = 180,
         .wave = kTriangle,
         .volume = 0.8,
         .attack = 0.001,
         .release = 0.05,
         .decay = 20});
  s.Add({.length = 0.015,
         .from_hz = 3000,
         .to_hz = 1500,
         .wave = kNoise,
         .volume = 0.35,
         .attack = 0.001,
         .release = 0.03});
  const Note twinkle{
      .start = 0.09, .length = 0.12, .wave = kSine, .attack = 0.002, .release = 0.12, .decay = 10};
  s.AddMelody(twinkle, 0.05, {72, 79, 76, 84, 75, 82, 79, 87});
  Note shimmer = twinkle;
  shimmer.wave = kTriangle;
  shimmer.volume = 0.3;
  s.AddMelody(shimmer, 0.05, {84, 91, 88, 96, 87, 94, 91, 99});
  AddSparkle(s, 0.1, 0.1, {103, 108, 106, 111}, 0.2);
  return s.Finish();
}

// A little creature's chirp: two rising whistles.
std::vector<int16_t> CreatureChirp() {
  Sound s;
  s.Add({.length = 0.08,
         .from_hz = 900,
         .to_hz = 1800,
         .wave = kSine,
         .attack = 0.005,
         .release = 0.03});
  s.Add({.start = 0.14,
         .length = 0.12,
         .from_hz = 1000,
         .to_hz = 2100,
         .wave = kSine,
         .attack = 0.005,
         .release = 0.08,
         .vibrato_hz = 25,
         .vibrato_depth = 0.03});
  s.Add({.start = 0.14,
         .length = 0.12,
         .from_hz = 2000,
         .to_hz = 4200,
         .wave = kSine,
         .volume = 0.15,
         .attack = 0.005,
         .release = 0.08});
  return s.Finish();
}

// The EXTRA enemy: a tritone stab, repeated higher and harder, with a low
// octave under each stab for weight.
std::vector<int16_t> ExtraStab() {
  Sound s;
  s.AddChord({.length = 0.18, .wave = kSquare, .volume = 0.45, .attack = 0.003, .release = 0.06},
             {55, 61});
  s.AddChord({.length = 0.18, .wave = kSaw, .volume = 0.25, .attack = 0.003, .release = 0.06},
             {43});
  s.AddChord({.start = 0.25,
              .length = 0.35,
              .wave = kSquare,
              .volume = 0.45,
              .attack = 0.003,
              .release = 0.2,
              .decay = 2},
             {62, 68, 74});
  s.AddChord({.start = 0.25,
              .length = 0.35,
              .wave = kSaw,
              .volume = 0.25,
              .attack = 0.003,
              .release = 0.2,
              .decay = 2},
             {50});
  s.Add({.start = 0.25,
         .length = 0.05,
         .from_hz = 3000,
         .to_hz = 800,
         .wave = kNoise,
         .volume = 0.5,
         .attack = 0.001,
         .release = 0.1});
  return s.Finish();
}

// A discovery: a question and its answer, a rising fourth and a wide leap
// that lands on a held sixth, with a shimmer above it.
std::vector<int16_t> DiscoveryTaDa() {
  Sound s;
  s.AddMelody({.length = 0.07, .wave = kSquare, .volume = 0.5, .release = 0.03}, 0.1,
              {74, 79, 74, 79});
  s.Add({.start = 0.4,
         .length = 0.35,
         .from_hz = Midi(88),
         .to_hz = Midi(88),
         .wave = kTriangle,
         .volume = 0.6,
         .release = kRingOut,
         .vibrato_hz = 7,
         .vibrato_depth = 0.01});
  s.AddMelody(
      {.start = 0.4, .length = 0.05, .wave = kSine, .volume = 0.25, .release = 0.06, .decay = 6},
      0.06, {83, 88, 91, 95});
  AddSparkle(s, 0.42, 0.06, {107, 112, 115});
  s.Add({.start = 0.4,
         .length = 0.35,
         .from_hz = Midi(55),
         .to_hz = Midi(55),
         .wave = kSaw,
         .volume = 0.35,
         .release = kRingOut});
  return s.Finish();
}

// Nightfall: three soft falling notes, a lullaby.
std::vector<int16_t> NightfallLullaby() {
  Sound s;
  const Note soft{.length = 0.3, .wave = kTriangle, .attack = 0.04, .release = 0.3, .decay = 1.5};
  s.AddMelody(soft, 0.36, {76, 72, 69});
  Note low = soft;
  low.wave = kSine;
  low.volume = 0.5;
  s.AddMelody(low, 0.36, {64, 60, 57});
  return s.Finish();
}

// A new companion, in G major with a swing: a skipping tune over a walking
// bass that ends arm in arm on a sixth.
std::vector<int16_t> FriendTune() {
  Sound s;
  const Note lead{.wave = kSquare, .volume = 0.45, .release = 0.03};
  double start = 0;
  for (const auto& [midi, length] : {std::pair{67, 0.18},
                                     {71, 0.09},
                                     {74, 0.18},
                                     {71, 0.09},
                                     {76, 0.18},
                                     {74, 0.09},
                                     {79, 0.4}}) {
    Note note = lead;
    note.start = start;
    note.length = length * 0.8;
    note.from_hz = note.to_hz = Midi(midi);
    if (midi == 79) note.release = kRingOut;
    s.Add(note);
    start += length;
  }
  s.AddChord({.start = 0.81, .length = 0.3, .wave = kTriangle, .volume = 0.3, .release = kRingOut},
             {71, 76});
  AddSparkle(s, 0.83, 0.08, {103, 107, 110});
  s.AddMelody({.length = 0.1, .wave = kSaw, .volume = 0.35, .release = 0.05}, 0.27,
              {43, 47, 50, 43});
  return s.Finish();
}

// An enemy, the sound heard most: one crisp hit, a cracking slap over a short
// low knock, gone in a tenth of a second. The crack lies where any speaker
// plays, so the hit is heard even on a laptop.
std::vector<int16_t> EnemyHit() {
  Sound s;
  s.Add({.length = 0.02,
         .from_hz = 7000,
         .to_hz = 3500,
         .wave = kNoise,
         .volume = 0.8,
         .attack = 0.0005,
         .release = 0.05,
         .decay = 30});
  s.Add({.length = 0.03,
         .from_hz = 900,
         .to_hz = 420,
         .wave = kTriangle,
         .volume = 0.7,
         .attack = 0.0005,
         .release = 0.05,
         .decay = 30});
  s.Add({.length = 0.05,
         .from_hz = 170,
         .to_hz = 80,
         .wave = kSine,
         .volume = 0.5,
         .attack = 0.001,
         .release = 0.06,
         .decay = 25});
  return s.Finish();
}

// Time turning back: a wobbling tone that sinks and then climbs.
std::vector<int16_t> TimeWarp() {
  Sound s;
  s.Add({.length = 0.55,
         .from_hz = 700,
         .to_hz = 220,
         .wave = kSine,
         .attack = 0.05,
         .release = 0.02,
         .vibrato_hz = 9,
         .vibrato_depth = 0.08});
  s.Add({.start = 0.55,
         .length = 0.5,
         .from_hz = 220,
         .to_hz = 1000,
         .wave = kSine,
         .attack = 0.02,
         .release = kRingOut,
         .vibrato_hz = 9,
         .vibrato_depth = 0.08});
  s.Add({.start = 0.05,
         .length = 1.0,
         .from_hz = 1400,
         .to_hz = 1400,
         .wave = kTriangle,
         .volume = 0.15,
         .attack = 0.2,
         .release = kRingOut,
         .vibrato_hz = 3,
         .vibrato_depth = 0.05});
  // Grains of time glittering as it climbs back.
  AddSparkle(s, 0.62, 0.11, {100, 103, 106, 110, 113}, 0.1);
  return s.Finish();
}

// A trap: the snap of steel jaws, a low thud and the ring of the metal, long
// enough to be heard over the message being typed.
std::vector<int16_t> TrapSnap() {
  Sound s;
  s.Add({.length = 0.03,
         .from_hz = 11000,
         .to_hz = 3000,
         .wave = kNoise,
         .attack = 0.0005,
         .release = 0.04});
  s.Add({.length = 0.08,
         .from_hz = 140,
         .to_hz = 60,
         .wave = kSine,
         .volume = 0.8,
         .attack = 0.001,
         .release = 0.05,
         .decay = 12});
  // Inharmonic partials of a struck steel bar.
  for (const auto& [hz, volume] : {std::pair{1310.0, 0.5}, {2230.0, 0.35}, {3610.0, 0.2}}) {
    s.Add({.start = 0.01,
           .length = 0.45,
           .from_hz = hz,
           .to_hz = hz * 0.99,
           .wave = kSine,
           .volume = volume,
           .attack = 0.001,
           .release = 0.1,
           .decay = 6});
  }
  return s.Finish();
}

// The castle of ザルバロス, in B flat: a stately brass tune in long notes over
// the cadence I, IV, V, I, ending on a full chord.
std::vector<int16_t> CastleFanfare() {
  constexpr double kCastleRingOut = 0.3;
  Sound s;
  const Note brass{.wave = kSaw,
                   .volume = 0.35,
                   .attack = 0.03,
                   .release = 0.06,
                   .vibrato_hz = 5,
                   .vibrato_depth = 0.004};
  double start = 0;
  for (const auto& [midi, length] :
       {std::pair{70, 0.3}, {75, 0.15}, {74, 0.15}, {72, 0.3}, {77, 0.3}, {82, 0.5}}) {
    Note note = brass;
    note.start = start;
    note.length = length * 0.9;
    note.from_hz = note.to_hz = Midi(midi);
    if (midi == 82) note.release = kCastleRingOut;
    s.Add(note);
    start += length;
  }
  Note pad{.wave = kTriangle, .volume = 0.3, .attack = 0.02, .release = 0.06};
  struct Chord {
    double start;
    double length;
    std::initializer_list<int> notes;
  };
  for (const Chord& chord : {Chord{0.0, 0.28, {58, 62, 65}},
                             {0.3, 0.28, {63, 67, 70}},
                             {0.6, 0.28, {65, 69, 72}},
                             {0.9, 0.28, {63, 65, 69}},
                             {1.2, 0.45, {58, 62, 65, 70}}}) {
    pad.start = chord.start;
    pad.length = chord.length;
    // The last chord rings out, just inside the two seconds a sound may take.
    pad.release = chord.length > 0.3 ? kCastleRingOut : 0.06;
    s.AddChord(pad, chord.notes);
  }
  s.AddMelody({.length = 0.26, .wave = kSaw, .volume = 0.3, .release = 0.05}, 0.3,
              {46, 51, 53, 41});
  s.Add({.start = 1.2,
         .length = 0.45,
         .from_hz = Midi(34),
         .to_hz = Midi(34),
         .wave = kSaw,
         .volume = 0.3,
         .release = kCastleRingOut});
  AddSparkle(s, 1.22, 0.1, {106, 110, 113, 118});
  return s.Finish();
}

constexpr SoundFile kSounds[] = {
    {"1.wav", Click},
    {"start.wav", StartFanfare},
    {"on.wav", Confirm},
    {"store.wav", StoreJingle},
    {"zemuri.wav", TrainingDrum},
    {"hp.wav", HealingChime},
    {"lv.wav", LevelUpJingle},
    {"die.wav", DeathTones},
    {"boss.wav", BossOminous},
    {"takara.wav", TreasureSparkle},
    {"2.wav", CreatureChirp},
    {"ex.wav", ExtraStab},
    {"hakken.wav", DiscoveryTaDa},
    {"hi.wav", NightfallLullaby},
    {"nakama.wav", FriendTune},
    {"teki.wav", EnemyHit},
    {"toki.wav", TimeWarp},
    {"wana.wav", TrapSnap},
    {"zaru.wav", CastleFanfare},
};

}  // namespace

std::span<const SoundFile> AllSounds() { return kSounds; }

}  // namespace pelun3::sounds
