// One play of a wave converted as it plays: channel 0 asks for each piece
// when the one before has played, and the piece is converted then, on the
// audio thread, into an output buffer the play took when it was made.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "sound/wave_conversion.h"
#include "sound/wave_queue.h"

namespace pelun3 {

class StreamedPlay final : public WavePieces {
 public:
  // Takes the memory of one piece's output; the conversion room is the
  // mixer's, shared by every play, and must hold RoomFloats() whenever the
  // queue asks for a piece. Throws SoundError when SDL cannot convert the
  // wave.
  StreamedPlay(std::shared_ptr<const HeldSamples> wave, std::vector<float>& room);

  int Channels() const override { return converter_.Channels(); }
  // Converts the next piece. Should SDL fail (it takes a little memory of
  // its own for the resampler), the wave ends there.
  std::span<const int16_t> NextPiece() override;

  std::size_t RoomFloats() const { return converter_.RoomFloats(); }
  // The wave this plays, which it keeps.
  const HeldSamples* Wave() const { return wave_.get(); }

 private:
  std::shared_ptr<const HeldSamples> wave_;
  PieceConverter converter_;
  std::vector<float>& room_;
  std::vector<int16_t> output_;
  std::size_t next_piece_ = 0;
};

}  // namespace pelun3
