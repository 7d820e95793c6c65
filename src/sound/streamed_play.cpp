// A play converted piece by piece on the audio thread.
#include "sound/streamed_play.h"

#include <optional>
#include <utility>

namespace pelun3 {

StreamedPlay::StreamedPlay(std::shared_ptr<const HeldSamples> wave, std::vector<float>& room)
    : wave_(std::move(wave)),
      converter_(*wave_, /*whole=*/false),
      room_(room),
      output_(converter_.MostSamples()) {}

std::span<const int16_t> StreamedPlay::NextPiece() {
  if (next_piece_ == converter_.Pieces()) return {};
  // The room is used only here, with the device locked, and the mixer
  // swaps a larger one in with the device locked too.
  const std::optional<std::size_t> samples = converter_.Convert(next_piece_, room_, output_);
  if (!samples) {
    next_piece_ = converter_.Pieces();
    return {};
  }
  ++next_piece_;
  return {output_.data(), *samples};
}

}  // namespace pelun3
