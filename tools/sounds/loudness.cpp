// The gated measure works on the mean square of each block of the weighted
// signal; a block's loudness is -0.691 + 10 log10 of it, the offset that makes
// a 997 Hz sine read its own RMS level on a one-channel meter.
#include "sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "sounds/filters.h"

namespace pelun3::sounds {

namespace {

// Computes loudness from mean squares, averaging powers first and taking the logarithm last.
// IntegratedLoudness filters the signal, cuts it into overlapping blocks and averages them twice,
// the first mean setting the gate for the second; SmallSpeakerLoudness sends a high-passed copy
// down the same path. ActiveRmsDbfs skips the weighting and judges short windows against the
// loudest of them.
constexpr double kBlockSeconds = 0.400;
constexpr double kStepSeconds = 0.100;
constexpr double kAbsoluteGateLufs = -70;
constexpr double kRelativeGateLu = -10;
constexpr double kActiveWindowSeconds = 0.010;
constexpr double kActiveRangeDb = 30;

double BlockLoudness(double mean_square) { return -0.691 + 10 * std::log10(mean_square); }

// Needs at least one sample, since an empty span would divide 0 by 0.
double MeanSquare(std::span<const double> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return sum / static_cast<double>(samples.size());
}

// The mean of the block powers above the gate, or 0 when none is.
double GatedMean(const std::vector<double>& powers, double gate_lufs) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    // Zero power is dropped before it reaches the logarithm, and a block exactly at the gate is
    // left out.
    if (power <= 0 || BlockLoudness(power) <= gate_lufs) continue;
    sum += power;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

}  // namespace

double IntegratedLoudness(std::span<const double> samples, int sample_rate) {
  constexpr double kSilence = -std::numeric_limits<double>::infinity();
  if (samples.empty()) return kSilence;
  const std::vector<double> weighted = Filtered(samples, KWeighting(sample_rate));
  const auto block = static_cast<size_t>(std::lround(kBlockSeconds * sample_rate));
  const auto step = static_cast<size_t>(std::lround(kStepSeconds * sample_rate));
  std::vector<double> powers;
  if (weighted.size() < block) {
    powers.push_back(MeanSquare(weighted));
  } else {
    // Only full blocks count. At 22 050 Hz a block is 8820 samples and a step 2205, so 10 000
    // samples give one block and the last 1180 go unmeasured.
    for (size_t at = 0; at + block <= weighted.size(); at += step) {
      powers.push_back(MeanSquare(std::span(weighted).subspan(at, block)));
    }
  }
  const double above_absolute = GatedMean(powers, kAbsoluteGateLufs);
  if (above_absolute <= 0) return kSilence;
  const double relative_gate = BlockLoudness(above_absolute) + kRelativeGateLu;
  // The absolute gate still holds for quiet sounds: a first mean of -65 puts the relative gate at
  // -75, so -70 is used.
  return BlockLoudness(GatedMean(powers, std::max(kAbsoluteGateLufs, relative_gate)));
}

double SmallSpeakerLoudness(std::span<const double> samples, int sample_rate) {
  return IntegratedLoudness(Filtered(samples, ButterworthHighPass(kSmallSpeakerHz, sample_rate)),
                            sample_rate);
}

double ActiveRmsDbfs(std::span<const double> samples, int sample_rate) {
  // At least one sample, or the loop below would never advance.
  const auto window = std::max<size_t>(1, static_cast<size_t>(kActiveWindowSeconds * sample_rate));
  std::vector<double> powers;
  for (size_t at = 0; at < samples.size(); at += window) {
    powers.push_back(MeanSquare(samples.subspan(at, std::min(window, samples.size() - at))));
  }
  const double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
  if (loudest <= 0) return -std::numeric_limits<double>::infinity();
  // 30 dB down is a thousandth of the loudest power; the loudest window itself passes, so active
  // is at least 1 at the division.
  const double threshold = loudest * std::pow(10.0, -kActiveRangeDb / 10);
  double sum = 0;
  int active = 0;
  for (const double power : powers) {
    if (power < threshold) continue;
    sum += power;
    ++active;
  }
  return 10 * std::log10(sum / active);
}

}  // namespace pelun3::sounds
