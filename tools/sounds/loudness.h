// How loud a sound is to a listener: the integrated loudness of ITU-R
// BS.1770, the measure broadcasters and game audio level by, in LUFS; the
// same heard through a laptop's small speakers; and the plain RMS level of a
// sound's active part. The generator levels by the first, and the content
// tests hold the built files to all three.
#pragma once

#include <span>

namespace pelun3::sounds {

// K-weighted, in 400 ms blocks that overlap by 75 %, gated at -70 LUFS and
// then at 10 LU under the mean of the blocks left; -inf for silence. A sound
// shorter than one block is measured as one block of its own length: a short
// effect is heard over about its own length, and padding it with silence to
// 400 ms would call a crisp click quiet and have the leveller push it up until
// it hurts. For a sine at full scale (997 Hz) this gives -3.01 LUFS.
double IntegratedLoudness(std::span<const double> samples, int sample_rate);

// A laptop's speakers give out below a few hundred hertz: the integrated
// loudness after a fourth-order Butterworth high-pass at this frequency.
inline constexpr double kSmallSpeakerHz = 250;
double SmallSpeakerLoudness(std::span<const double> samples, int sample_rate);

// The RMS in dBFS (full scale 1.0) over the 10 ms windows whose own RMS lies
// within 30 dB of the loudest window; -inf for silence.
double ActiveRmsDbfs(std::span<const double> samples, int sample_rate);

}  // namespace pelun3::sounds
