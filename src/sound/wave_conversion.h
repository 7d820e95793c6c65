// Converting a held wave to the output rate, a piece at a time: SDL's
// conversion works in a room eight times the 16-bit samples it converts, so
// no room is ever taken for a whole wave where SDL's resampler allows pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <SDL.h>

#include "sound/wave_queue.h"

namespace pelun3 {

// A wave as its file holds it: the samples of its data chunk at its own
// rate, channels and sample size. The game's sounds (22050 Hz mono) take a
// quarter of what they would in the output format.
struct HeldSamples {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::string samples;
};

// Whether SDL's resampler of the moment lets a wave be converted in pieces
// that give, sample for sample, what a conversion of the whole wave gives.
bool ResamplerAllowsPieces();

// The cuts of a wave into pieces, and the conversion of each to the output
// rate in SDL's float format, narrowed to 16 bits at the wave's own channel
// count. The wave must outlive the converter.
class PieceConverter {
 public:
  // With `whole`, the wave is one piece. Throws SoundError when SDL cannot
  // convert the wave.
  PieceConverter(const HeldSamples& wave, bool whole);

  int Channels() const { return wave_.channels; }
  std::size_t Pieces() const { return pieces_; }
  // The room of floats the largest piece is converted in, and the samples
  // it comes out as.
  std::size_t RoomFloats() const { return room_floats_; }
  std::size_t MostSamples() const { return most_samples_; }
  // Converts piece `index` in `room` (RoomFloats() at least) into `output`
  // (MostSamples() at least) and returns the samples written, or nothing
  // when SDL fails. Allocates nothing itself.
  std::optional<std::size_t> Convert(std::size_t index, std::span<float> room,
                                     std::span<int16_t> output) const;

 private:
  // The output frame that input frame `frame` falls on or just after.
  std::size_t OutputFrame(std::size_t frame) const;

  const HeldSamples& wave_;
  std::size_t frame_bytes_ = 0;
  std::size_t frames_ = 0;
  std::size_t piece_ = 0;
  std::size_t neighbours_ = 0;
  std::size_t pieces_ = 0;
  std::size_t room_floats_ = 0;
  std::size_t most_samples_ = 0;
  // Built once for every piece: SDL_ConvertAudio changes only its copy.
  SDL_AudioCVT conversion_{};
};

// The whole wave converted as one piece, for a resampler that does not
// allow pieces. Throws SoundError when SDL cannot convert it.
WaveSamples ConvertedWhole(const HeldSamples& wave);

}  // namespace pelun3
