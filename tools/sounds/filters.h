// The second-order filter sections the loudness measure is built from: the
// two stages of the K-weighting that ITU-R BS.1770 puts in front of its level
// meter, and a Butterworth high-pass that stands for a laptop's small speaker.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace pelun3::sounds {

// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2].
struct Biquad {
  double b0 = 1;
  double b1 = 0;
  double b2 = 0;
  double a1 = 0;
  double a2 = 0;
};

// The K-weighting at any sample rate: the pre-filter (a high shelf of about
// +4 dB above 2 kHz, the head's effect) and the RLB high-pass (a gentle cut
// below 100 Hz), both taken from their analogue prototypes through the
// bilinear transform, so that at 48 kHz they are the recommendation's own
// coefficients.
std::array<Biquad, 2> KWeighting(int sample_rate);

// A fourth-order Butterworth high-pass at hz (24 dB per octave), as two
// sections.
std::array<Biquad, 2> ButterworthHighPass(double hz, int sample_rate);

// A shelf that lifts everything above about hz by gain_db (RBJ's cookbook
// form with a slope of 1), the air that square waves and bells lose when
// their upper harmonics sit low.
Biquad HighShelf(double hz, double gain_db, int sample_rate);

// The samples through the sections in turn, starting from rest.
std::vector<double> Filtered(std::span<const double> samples, std::span<const Biquad> sections);

}  // namespace pelun3::sounds
