// How loud a sound is, measured the way a player hears a short effect: the
// RMS level over its active part only, so a short hit followed by silence
// counts as loud as a held chord of the same strength.
#pragma once

#include <vector>

namespace pelun3::sounds {

// Every sound is brought to this RMS level (dBFS over its active part) and
// kept below the peak ceiling, a little under the -1 dBFS that converters and
// resamplers need as headroom.
inline constexpr double kTargetLoudnessDbfs = -17.0;
inline constexpr double kPeakCeilingDbfs = -1.5;

// The RMS in dBFS (full scale 1.0) over the 10 ms windows whose own RMS lies
// within 30 dB of the loudest window; -inf for silence.
double ActiveLoudnessDbfs(const std::vector<double>& samples, int sample_rate);

// Scales the samples to the target loudness and lowers the gain smoothly
// around every peak that would pass the ceiling.
void Level(std::vector<double>& samples, int sample_rate);

}  // namespace pelun3::sounds
