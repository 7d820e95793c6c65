// Brings every sound of the game to one integrated loudness (see loudness.h)
// with its peaks held under a ceiling.
#pragma once

#include <vector>

namespace pelun3::sounds {

// The loudness every sound is brought to, and the peak ceiling, a little
// under the -1 dBFS that converters and resamplers need as headroom.
inline constexpr double kTargetLoudnessLufs = -18.0;
inline constexpr double kPeakCeilingDbfs = -1.5;

// Scales the samples to the target loudness and lowers the gain smoothly
// around every peak that would pass the ceiling.
void Level(std::vector<double>& samples, int sample_rate);

}  // namespace pelun3::sounds
