// The spectrum comes from one radix-2 FFT over the whole sound, padded with
// silence to a power of two: by Parseval's theorem its bins share out the
// sound's energy exactly, so their split at a frequency is the split of the
// energy.
#include "sounds/sound_figures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "sounds/loudness.h"

namespace pelun3::sounds {

namespace {

// Reduces a sound to a handful of figures by two main routes. The energy shares come from a
// Fourier transform of the padded signal, while the tail and release figures slide a short window
// over the samples and compare powers. Measure gathers these with the peak and the loudness
// readings; it expects fractions of full scale, which FullScaleFractions makes from 16-bit
// samples.
constexpr double kTailSeconds = 0.010;

// Transforms in place and needs a power-of-two length. The first loop puts the samples in
// bit-reversed order, so that the second can join neighbouring transforms of 1, 2, 4 and more
// points until one spans the whole.
void Fft(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    // Adds one to j as if its bits were read backwards: leading ones are cleared until a zero can
    // be set. For n = 8, j runs 4, 2, 6, 1, 5, 3, 7.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Each pair is met twice, so swapping only when i < j keeps the second meeting from undoing
    // the first.
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn =
        std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = x[start + k];
        const std::complex<double> odd = w * x[start + k + length / 2];
        x[start + k] = even + odd;
        x[start + k + length / 2] = even - odd;
        w *= turn;
      }
    }
  }
}

double Power(std::span<const double> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return sum / static_cast<double>(samples.size());
}

}  // namespace

std::vector<double> FullScaleFractions(std::span<const int16_t> samples) {
  std::vector<double> out(samples.size());
  // Dividing by 32768 maps the lowest sample to exactly -1 and the highest, 32767, to just under
  // 1.
  std::transform(samples.begin(), samples.end(), out.begin(),
                 [](int16_t s) { return s / 32768.0; });
  return out;
}

SoundFigures Measure(std::span<const double> samples, int sample_rate) {
  return {.loudness_lufs = IntegratedLoudness(samples, sample_rate),
          .small_speaker_lufs = SmallSpeakerLoudness(samples, sample_rate),
          .share_above_300_hz = ShareOfEnergyAbove(samples, sample_rate, 300),
          .share_above_3_khz = ShareOfEnergyAbove(samples, sample_rate, 3000),
          .tail_db = TailDb(samples, sample_rate),
          .peak_dbfs = PeakDbfs(samples),
          .active_rms_dbfs = ActiveRmsDbfs(samples, sample_rate),
          .release_seconds = ReleaseSeconds(samples, sample_rate)};
}

double ShareOfEnergyAbove(std::span<const double> samples, int sample_rate, double hz) {
  if (samples.empty()) return 0;
  // Rounds the length up for Fft, 5000 samples to 8192 for instance; the elements past the copied
  // samples stay zero.
  std::vector<std::complex<double>> spectrum(std::bit_ceil(samples.size()));
  std::copy(samples.begin(), samples.end(), spectrum.begin());
  Fft(spectrum);
  // A real signal's bins k and n - k are mirror images; count each
  // frequency from 0 to the Nyquist frequency once.
  const size_t n = spectrum.size();
  double total = 0;
  double above = 0;
  for (size_t k = 0; k < n; ++k) {
    // With n = 8, bin 6 folds to 2, so both mirror halves fall on the same side of hz and the
    // ratio is unaffected.
    const size_t bin = std::min(k, n - k);
    const double energy = std::norm(spectrum[k]);
    total += energy;
    if (static_cast<double>(bin) * sample_rate / static_cast<double>(n) >= hz) above += energy;
  }
  return total > 0 ? above / total : 0;
}

double TailDb(std::span<const double> samples, int sample_rate) {
  const auto window = static_cast<size_t>(kTailSeconds * sample_rate);
  // A sound shorter than one window has no tail to compare and reads 0.
  if (samples.size() < window || window == 0) return 0;
  // The loudest 10 ms is looked for at every 1 ms, so that no burst hides
  // between two windows.
  const size_t step = std::max<size_t>(1, window / 10);
  double loudest = 0;
  for (size_t at = 0; at + window <= samples.size(); at += step)
    loudest = std::max(loudest, Power(samples.subspan(at, window)));
  const double tail = Power(samples.last(window));
  // Avoids dividing by zero; a sound that is silent throughout also returns here.
  if (tail <= 0) return std::numeric_limits<double>::infinity();
  return 10 * std::log10(loudest / tail);
}

double ReleaseSeconds(std::span<const double> samples, int sample_rate) {
  const auto window = static_cast<size_t>(kTailSeconds * sample_rate);
  if (samples.size() < window || window == 0) return 0;
  const size_t step = std::max<size_t>(1, window / 10);
  std::vector<double> power;
  for (size_t at = 0; at + window <= samples.size(); at += step)
    power.push_back(Power(samples.subspan(at, window)));
  const double loudest = *std::max_element(power.begin(), power.end());
  if (loudest <= 0) return 0;
  // As power ratios, 6 dB down is about 0.251 and 40 dB down is 0.0001.
  const double held = loudest * std::pow(10.0, -6.0 / 10);
  const double gone = loudest * std::pow(10.0, -40.0 / 10);
  // Searching back from the end finds the last loud window, so an earlier dip between notes is not
  // taken for the release.
  size_t last_held = power.size() - 1;
  while (last_held > 0 && power[last_held] < held) --last_held;
  // If the level never falls far enough, this stops at power.size() and the release runs to the
  // end of the windows.
  size_t first_gone = last_held;
  while (first_gone < power.size() && power[first_gone] > gone) ++first_gone;
  // Window indices become seconds through the step: at 22 050 Hz a step is 22 samples, so 100
  // steps are about 0.1 s.
  return static_cast<double>((first_gone - last_held) * step) / sample_rate;
}

double PeakDbfs(std::span<const double> samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  // Silence, or an empty span, leaves the peak at 0 and gives -inf.
  return 20 * std::log10(peak);
}

}  // namespace pelun3::sounds
