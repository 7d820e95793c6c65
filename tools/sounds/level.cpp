// The limiter takes, for every sample, the smallest gain any sample within a
// few milliseconds needs, then averages that gain over the same span: the
// average can only be smaller than what each peak needs, and it changes
// slowly enough not to click. Limiting lowers the loudness a little, so the
// scaling is repeated until both hold.
#include "sounds/level.h"

#include <algorithm>
#include <cmath>

#include "sounds/loudness.h"

namespace pelun3::sounds {

namespace {

constexpr double kLimiterSeconds = 0.003;

double FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Limit(std::vector<double>& samples, int sample_rate) {
  const double ceiling = FromDb(kPeakCeilingDbfs);
  const auto reach = static_cast<size_t>(kLimiterSeconds * sample_rate);
  const size_t n = samples.size();
  std::vector<double> needed(n);
  for (size_t i = 0; i < n; ++i)
    needed[i] = std::min(1.0, ceiling / std::max(std::abs(samples[i]), 1e-12));
  std::vector<double> floor_gain(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t from = i > reach ? i - reach : 0;
    const size_t to = std::min(n, i + reach + 1);
    floor_gain[i] = *std::min_element(needed.begin() + static_cast<std::ptrdiff_t>(from),
                                      needed.begin() + static_cast<std::ptrdiff_t>(to));
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t from = i > reach ? i - reach : 0;
    const size_t to = std::min(n, i + reach + 1);
    double sum = 0;
    for (size_t j = from; j < to; ++j) sum += floor_gain[j];
    samples[i] *= sum / static_cast<double>(to - from);
  }
}

}  // namespace

void Level(std::vector<double>& samples, int sample_rate) {
  for (int pass = 0; pass < 6; ++pass) {
    const double loudness = IntegratedLoudness(samples, sample_rate);
    if (!std::isfinite(loudness)) return;
    const double gain = FromDb(kTargetLoudnessLufs - loudness);
    for (double& sample : samples) sample *= gain;
    Limit(samples, sample_rate);
  }
}

}  // namespace pelun3::sounds
