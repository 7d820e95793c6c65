// The recipes. Pitches are MIDI note numbers (60 is middle C); every sound is
// brought to the same peak by Finish, so the volumes here only balance the
// notes within one sound.
#include "sounds/sound_list.h"

#include "sounds/synth.h"

namespace pelun3::sounds {

namespace {

using enum Wave;

// A short tick for every button.
std::vector<int16_t> Click() {
  Sound s(0.1);
  s.Add({.length = 0.015, .from_hz = 1600, .to_hz = 900, .wave = kSquare, .attack = 0.001, .release = 0.04});
  s.Add({.length = 0.01, .from_hz = 9000, .to_hz = 9000, .wave = kNoise, .volume = 0.3, .attack = 0.001, .release = 0.02});
  return s.Finish();
}

// The start of a run: three pick-up notes and a rising fanfare.
std::vector<int16_t> StartFanfare() {
  Sound s(1.95);
  const Note lead{.length = 0.1, .wave = kSquare, .volume = 0.6, .release = 0.04};
  s.AddMelody(lead, 0.15, {67, 67, 67});
  s.AddChord({.start = 0.45, .length = 0.42, .wave = kSquare, .volume = 0.45, .release = 0.1}, {72, 76});
  s.AddChord({.start = 1.0, .length = 0.12, .wave = kSquare, .volume = 0.45, .release = 0.04}, {74, 77});
  s.AddChord({.start = 1.2, .length = 0.5, .wave = kSquare, .volume = 0.45, .release = 0.2, .vibrato_hz = 6, .vibrato_depth = 0.01},
             {76, 79, 84});
  const Note bass{.length = 0.4, .wave = kTriangle, .volume = 0.9, .release = 0.1};
  s.AddMelody(bass, 0.55, {48, 52});
  s.Add({.start = 1.2, .length = 0.5, .from_hz = Midi(43), .to_hz = Midi(43), .wave = kTriangle, .volume = 0.9, .release = 0.2});
  return s.Finish();
}

// Two quick rising notes: yes.
std::vector<int16_t> Confirm() {
  Sound s(0.35);
  s.AddMelody({.length = 0.07, .wave = kSquare, .release = 0.08}, 0.08, {76, 83});
  return s.Finish();
}

// The shop's door bell: three bell strokes.
std::vector<int16_t> StoreJingle() {
  Sound s(0.95);
  const Note bell{.length = 0.5, .wave = kSine, .attack = 0.002, .release = 0.1, .decay = 5};
  s.AddMelody(bell, 0.15, {84, 79, 88});
  Note overtone = bell;
  overtone.volume = 0.25;
  overtone.decay = 9;
  s.AddMelody(overtone, 0.15, {96, 91, 100});
  return s.Finish();
}

// Training: two drum beats and a harder third with a grunt.
std::vector<int16_t> TrainingDrum() {
  Sound s(0.9);
  for (int i = 0; i < 3; ++i) {
    const double start = 0.22 * i;
    const double volume = i == 2 ? 1.0 : 0.7;
    s.Add({.start = start, .length = 0.16, .from_hz = 170, .to_hz = 45, .wave = kSine, .volume = volume, .attack = 0.002, .release = 0.08, .decay = 8});
    s.Add({.start = start, .length = 0.03, .from_hz = 4000, .to_hz = 2000, .wave = kNoise, .volume = 0.3 * volume, .attack = 0.001, .release = 0.03});
  }
  s.Add({.start = 0.47, .length = 0.14, .from_hz = 240, .to_hz = 150, .wave = kSaw, .volume = 0.35, .attack = 0.02, .release = 0.12, .vibrato_hz = 30, .vibrato_depth = 0.04});
  return s.Finish();
}

// Healing: a rising, shimmering arpeggio.
std::vector<int16_t> HealingChime() {
  Sound s(1.0);
  const Note chime{.length = 0.35, .wave = kSine, .attack = 0.003, .release = 0.25, .decay = 4, .vibrato_hz = 7, .vibrato_depth = 0.006};
  s.AddMelody(chime, 0.09, {84, 88, 91, 96});
  Note sparkle = chime;
  sparkle.volume = 0.3;
  sparkle.wave = kTriangle;
  s.AddMelody(sparkle, 0.09, {96, 100, 103, 108});
  return s.Finish();
}

// A level gained: a fast arpeggio up to a held, vibrating chord.
std::vector<int16_t> LevelUpJingle() {
  Sound s(1.35);
  s.AddMelody({.length = 0.05, .wave = kSquare, .volume = 0.6, .release = 0.03}, 0.065, {72, 76, 79, 84, 88, 91});
  s.AddChord({.start = 0.42, .length = 0.6, .wave = kSquare, .volume = 0.4, .release = 0.25, .vibrato_hz = 6, .vibrato_depth = 0.012},
             {84, 88, 91, 96});
  s.Add({.start = 0.42, .length = 0.6, .from_hz = Midi(48), .to_hz = Midi(48), .wave = kTriangle, .release = 0.25});
  return s.Finish();
}

// Death: slow falling tones ending on a long low note.
std::vector<int16_t> DeathTones() {
  Sound s(2.0);
  const Note fall{.length = 0.26, .wave = kSquare, .volume = 0.5, .attack = 0.01, .release = 0.06};
  s.AddMelody(fall, 0.32, {67, 66, 65});
  s.Add({.start = 0.96, .length = 0.7, .from_hz = Midi(64), .to_hz = Midi(52), .wave = kSquare, .volume = 0.5, .attack = 0.01, .release = 0.3, .vibrato_hz = 4, .vibrato_depth = 0.02});
  const Note bass{.length = 0.26, .wave = kTriangle, .attack = 0.01, .release = 0.06};
  s.AddMelody(bass, 0.32, {43, 42, 41});
  s.Add({.start = 0.96, .length = 0.7, .from_hz = Midi(40), .to_hz = Midi(28), .wave = kTriangle, .attack = 0.01, .release = 0.3});
  return s.Finish();
}

// A boss: a low, beating drone under a dissonant stab.
std::vector<int16_t> BossOminous() {
  Sound s(1.4);
  s.Add({.length = 1.0, .from_hz = 55, .to_hz = 52, .wave = kSaw, .volume = 0.6, .attack = 0.08, .release = 0.3});
  s.Add({.length = 1.0, .from_hz = 58, .to_hz = 55, .wave = kSaw, .volume = 0.6, .attack = 0.08, .release = 0.3});
  s.Add({.length = 1.0, .from_hz = 300, .to_hz = 150, .wave = kNoise, .volume = 0.25, .attack = 0.2, .release = 0.3});
  s.AddChord({.length = 0.25, .wave = kSquare, .volume = 0.4, .attack = 0.005, .release = 0.2, .decay = 3}, {45, 51});
  return s.Finish();
}

// A treasure: a quick twinkle of high notes, twice.
std::vector<int16_t> TreasureSparkle() {
  Sound s(0.8);
  const Note twinkle{.length = 0.12, .wave = kSine, .attack = 0.002, .release = 0.12, .decay = 10};
  s.AddMelody(twinkle, 0.05, {96, 103, 100, 108, 99, 106, 103, 111});
  Note shimmer = twinkle;
  shimmer.wave = kTriangle;
  shimmer.volume = 0.3;
  s.AddMelody(shimmer, 0.05, {84, 91, 88, 96, 87, 94, 91, 99});
  return s.Finish();
}

// A little creature's chirp: two rising whistles.
std::vector<int16_t> CreatureChirp() {
  Sound s(0.4);
  s.Add({.length = 0.08, .from_hz = 900, .to_hz = 1800, .wave = kSine, .attack = 0.005, .release = 0.03});
  s.Add({.start = 0.14, .length = 0.12, .from_hz = 1000, .to_hz = 2100, .wave = kSine, .attack = 0.005, .release = 0.08, .vibrato_hz = 25, .vibrato_depth = 0.03});
  s.Add({.start = 0.14, .length = 0.12, .from_hz = 2000, .to_hz = 4200, .wave = kSine, .volume = 0.15, .attack = 0.005, .release = 0.08});
  return s.Finish();
}

// The EXTRA enemy: a tritone stab, repeated higher and harder.
std::vector<int16_t> ExtraStab() {
  Sound s(0.85);
  s.AddChord({.length = 0.18, .wave = kSquare, .volume = 0.5, .attack = 0.003, .release = 0.06}, {43, 49});
  s.AddChord({.start = 0.25, .length = 0.35, .wave = kSquare, .volume = 0.5, .attack = 0.003, .release = 0.2, .decay = 2}, {50, 56, 62});
  s.Add({.start = 0.25, .length = 0.05, .from_hz = 3000, .to_hz = 800, .wave = kNoise, .volume = 0.5, .attack = 0.001, .release = 0.1});
  return s.Finish();
}

// A discovery: ta-da-da-daa.
std::vector<int16_t> DiscoveryTaDa() {
  Sound s(0.95);
  s.AddMelody({.length = 0.06, .wave = kSquare, .volume = 0.6, .release = 0.03}, 0.09, {79, 81, 83});
  s.Add({.start = 0.27, .length = 0.4, .from_hz = Midi(86), .to_hz = Midi(86), .wave = kSquare, .volume = 0.6, .release = 0.2, .vibrato_hz = 6, .vibrato_depth = 0.01});
  s.Add({.start = 0.27, .length = 0.4, .from_hz = Midi(55), .to_hz = Midi(55), .wave = kTriangle, .release = 0.2});
  return s.Finish();
}

// Nightfall: three soft falling notes, a lullaby.
std::vector<int16_t> NightfallLullaby() {
  Sound s(1.45);
  const Note soft{.length = 0.3, .wave = kTriangle, .attack = 0.04, .release = 0.3, .decay = 1.5};
  s.AddMelody(soft, 0.36, {76, 72, 69});
  Note low = soft;
  low.wave = kSine;
  low.volume = 0.5;
  s.AddMelody(low, 0.36, {64, 60, 57});
  return s.Finish();
}

// A new companion: a bouncy major tune ending on a chord.
std::vector<int16_t> FriendTune() {
  Sound s(1.05);
  s.AddMelody({.length = 0.08, .wave = kSquare, .volume = 0.6, .release = 0.03}, 0.12, {72, 76, 79, 76});
  s.AddChord({.start = 0.48, .length = 0.3, .wave = kSquare, .volume = 0.4, .release = 0.2, .vibrato_hz = 6, .vibrato_depth = 0.01}, {84, 88});
  s.AddMelody({.length = 0.08, .wave = kTriangle, .release = 0.03}, 0.24, {48, 55});
  s.Add({.start = 0.48, .length = 0.3, .from_hz = Midi(48), .to_hz = Midi(48), .wave = kTriangle, .release = 0.2});
  return s.Finish();
}

// An enemy: a noisy bash with a falling thud.
std::vector<int16_t> EnemyHit() {
  Sound s(0.3);
  s.Add({.length = 0.06, .from_hz = 7000, .to_hz = 1500, .wave = kNoise, .attack = 0.001, .release = 0.08});
  s.Add({.length = 0.12, .from_hz = 320, .to_hz = 70, .wave = kSquare, .volume = 0.7, .attack = 0.001, .release = 0.08});
  return s.Finish();
}

// Time turning back: a wobbling tone that sinks and then climbs.
std::vector<int16_t> TimeWarp() {
  Sound s(1.25);
  s.Add({.length = 0.55, .from_hz = 700, .to_hz = 220, .wave = kSine, .attack = 0.05, .release = 0.02, .vibrato_hz = 9, .vibrato_depth = 0.08});
  s.Add({.start = 0.55, .length = 0.5, .from_hz = 220, .to_hz = 1000, .wave = kSine, .attack = 0.02, .release = 0.15, .vibrato_hz = 9, .vibrato_depth = 0.08});
  s.Add({.start = 0.05, .length = 1.0, .from_hz = 1400, .to_hz = 1400, .wave = kTriangle, .volume = 0.15, .attack = 0.2, .release = 0.15, .vibrato_hz = 3, .vibrato_depth = 0.05});
  return s.Finish();
}

// A trap: the snap of steel jaws and their ring.
std::vector<int16_t> TrapSnap() {
  Sound s(0.4);
  s.Add({.length = 0.02, .from_hz = 11000, .to_hz = 4000, .wave = kNoise, .attack = 0.0005, .release = 0.03});
  s.Add({.length = 0.2, .from_hz = 2200, .to_hz = 2150, .wave = kSquare, .volume = 0.35, .attack = 0.001, .release = 0.1, .decay = 18});
  s.Add({.length = 0.2, .from_hz = 1310, .to_hz = 1300, .wave = kSine, .volume = 0.5, .attack = 0.001, .release = 0.1, .decay = 10});
  return s.Finish();
}

// The castle of ザルバロス: a brassy cadence to a bright chord.
std::vector<int16_t> CastleFanfare() {
  Sound s(1.35);
  const Note brass{.length = 0.2, .wave = kSaw, .volume = 0.3, .attack = 0.02, .release = 0.05};
  Note chord = brass;
  s.AddChord(chord, {60, 64, 67});
  chord.start = 0.25;
  s.AddChord(chord, {65, 69, 72});
  chord.start = 0.5;
  s.AddChord(chord, {67, 71, 74});
  chord.start = 0.75;
  chord.length = 0.4;
  chord.release = 0.18;
  chord.vibrato_hz = 5;
  chord.vibrato_depth = 0.008;
  s.AddChord(chord, {72, 76, 79, 84});
  s.AddMelody({.length = 0.2, .wave = kTriangle, .attack = 0.01, .release = 0.05}, 0.25, {48, 53, 55});
  s.Add({.start = 0.75, .length = 0.4, .from_hz = Midi(48), .to_hz = Midi(48), .wave = kTriangle, .release = 0.18});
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
