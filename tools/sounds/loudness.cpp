// The limiter takes, for every sample, the smallest gain any sample within a
// few milliseconds needs, then averages that gain over the same span: the
// average can only be smaller than what each peak needs, and it changes
// slowly enough not to click. Limiting lowers the loudness a little, so the
// scaling is repeated until both hold.
#include "sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelun3::sounds {

namespace {

constexpr double kWindowSeconds = 0.010;
constexpr double kActiveRangeDb = 30.0;
constexpr double kLimiterSeconds = 0.003;

double FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Limit(std::vector<double>& samples, int sample_rate) {
  const double ceiling = FromDb(kPeakCeilingDbfs);
  const auto reach = static_cast<size_t>(kLimiterSeconds * sample_rate);
  const size_t n = samples.size();
  std::vector<double> needed(n);
  for (size_t i = 0; i < n; ++i) needed[i] = std::min(1.0, ceiling / std::max(std::abs(samples[i]), 1e-12));
  std::vector<double> floor_gain(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t from = i > reach ? i - reach : 0;
    const size_t to = std::min(n, i + reach + 1);
    floor_gain[i] = *std::min_element(needed.begin() + static_cast<std::ptrdiff_t>(from), needed.begin() + static_cast<std::ptrdiff_t>(to));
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

double ActiveLoudnessDbfs(const std::vector<double>& samples, int sample_rate) {
  const auto window = std::max<size_t>(1, static_cast<size_t>(kWindowSeconds * sample_rate));
  std::vector<double> powers;
  for (size_t at = 0; at < samples.size(); at += window) {
    const size_t end = std::min(samples.size(), at + window);
    double sum = 0;
    for (size_t i = at; i < end; ++i) sum += samples[i] * samples[i];
    powers.push_back(sum / static_cast<double>(end - at));
  }
  const double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
  if (loudest <= 0) return -std::numeric_limits<double>::infinity();
  const double threshold = loudest * std::pow(10.0, -kActiveRangeDb / 10.0);
  double sum = 0;
  int active = 0;
  for (const double power : powers) {
    if (power < threshold) continue;
    sum += power;
    ++active;
  }
  return 10 * std::log10(sum / active);
}

void Level(std::vector<double>& samples, int sample_rate) {
  for (int pass = 0; pass < 6; ++pass) {
    const double loudness = ActiveLoudnessDbfs(samples, sample_rate);
    if (!std::isfinite(loudness)) return;
    const double gain = FromDb(kTargetLoudnessDbfs - loudness);
    for (double& sample : samples) sample *= gain;
    Limit(samples, sample_rate);
  }
}

}  // namespace pelun3::sounds
