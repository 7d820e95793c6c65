// The K-weighting's analogue prototypes: a shelf of gain 3.9998 dB at
// 1681.97 Hz with Q 0.70718, and a high-pass at 38.135 Hz with Q 0.50033.
// These are the figures whose bilinear transform at 48 kHz gives the
// coefficients printed in BS.1770; deriving them afresh keeps the weighting
// right at the game's 22 050 Hz.
#include "sounds/filters.h"

#include <cmath>
#include <numbers>

namespace pelun3::sounds {

namespace {

Biquad HighPass(double hz, double q, int sample_rate) {
  const double k = std::tan(std::numbers::pi * hz / sample_rate);
  const double a0 = 1 + k / q + k * k;
  return {.b0 = 1 / a0,
          .b1 = -2 / a0,
          .b2 = 1 / a0,
          .a1 = 2 * (k * k - 1) / a0,
          .a2 = (1 - k / q + k * k) / a0};
}

}  // namespace

std::array<Biquad, 2> KWeighting(int sample_rate) {
  constexpr double kShelfHz = 1681.974450955533;
  constexpr double kShelfGainDb = 3.999843853973347;
  constexpr double kShelfQ = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * kShelfHz / sample_rate);
  const double vh = std::pow(10.0, kShelfGainDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / kShelfQ + k * k;
  const Biquad shelf{.b0 = (vh + vb * k / kShelfQ + k * k) / a0,
                     .b1 = 2 * (k * k - vh) / a0,
                     .b2 = (vh - vb * k / kShelfQ + k * k) / a0,
                     .a1 = 2 * (k * k - 1) / a0,
                     .a2 = (1 - k / kShelfQ + k * k) / a0};
  // The RLB stage's numerator is exactly 1, -2, 1 in the recommendation.
  Biquad rlb = HighPass(38.13547087602444, 0.5003270373238773, sample_rate);
  rlb.b0 = 1;
  rlb.b1 = -2;
  rlb.b2 = 1;
  return {shelf, rlb};
}

std::array<Biquad, 2> ButterworthHighPass(double hz, int sample_rate) {
  // The pole pairs of a fourth-order Butterworth: Q = 1 / (2 cos(pi/8)) and
  // 1 / (2 cos(3 pi/8)).
  return {HighPass(hz, 0.5411961001461970, sample_rate),
          HighPass(hz, 1.3065629648763766, sample_rate)};
}

Biquad HighShelf(double hz, double gain_db, int sample_rate) {
  const double a = std::pow(10.0, gain_db / 40);
  const double w = 2 * std::numbers::pi * hz / sample_rate;
  const double cos_w = std::cos(w);
  const double alpha = std::sin(w) / 2 * std::sqrt(2.0);  // slope 1
  const double root = 2 * std::sqrt(a) * alpha;
  const double a0 = (a + 1) - (a - 1) * cos_w + root;
  return {.b0 = a * ((a + 1) + (a - 1) * cos_w + root) / a0,
          .b1 = -2 * a * ((a - 1) + (a + 1) * cos_w) / a0,
          .b2 = a * ((a + 1) + (a - 1) * cos_w - root) / a0,
          .a1 = 2 * ((a - 1) - (a + 1) * cos_w) / a0,
          .a2 = ((a + 1) - (a - 1) * cos_w - root) / a0};
}

std::vector<double> Filtered(std::span<const double> samples, std::span<const Biquad> sections) {
  std::vector<double> out(samples.begin(), samples.end());
  for (const Biquad& f : sections) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : out) {
      const double x = sample;
      const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      sample = y;
    }
  }
  return out;
}

}  // namespace pelun3::sounds
