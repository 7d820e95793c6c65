// Channel 0 of the sound mixer without the device: loaded waves queued one
// behind another and handed out to the output buffer frame by frame. Nothing
// here locks; the mixer calls it with the audio device locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace pelun3 {

// One wave ready for channel 0: signed 16-bit samples at the output rate,
// whole frames of `channels` interleaved samples. The output is stereo; a
// mono wave sounds alike on both sides.
struct WaveSamples {
  int channels = 2;  // 1 or 2
  std::vector<int16_t> samples;
};

// A wave made ready for channel 0 a piece at a time, as the queue reaches
// it: each piece once the one before has played, on the audio thread.
class WavePieces {
 public:
  virtual ~WavePieces() = default;
  // As WaveSamples::channels, for every piece.
  virtual int Channels() const = 0;
  // The samples of the next piece, as WaveSamples holds them, valid until
  // the next call; empty once the wave has ended. Called with the device
  // locked, on the audio thread, so it takes and lets go of no memory of its
  // own (SDL's resampler callocs its few kilobytes of edge padding inside).
  virtual std::span<const int16_t> NextPiece() = 0;
};

class WaveQueue {
 public:
  // The samples of one frame of the output: left and right.
  static constexpr std::size_t kOutputChannels = 2;

  // Queues the wave behind everything queued or playing; a wave in pieces
  // tells how many output frames it lasts.
  void Push(std::shared_ptr<const WaveSamples> wave);
  void Push(std::shared_ptr<WavePieces> wave, std::size_t frames);
  // Drops the oldest waves that wait behind the one playing (never that one)
  // until those left waiting last at most `frames` output frames.
  void KeepWaitingWithin(std::size_t frames);
  // Takes every queued occurrence of the wave out; if it is playing it stops
  // here and the next wave goes on from the next buffer frame.
  void Remove(const std::shared_ptr<const void>& wave);
  // Takes every wave out: what plays stops here.
  void Clear();
  // Fills the buffer, interleaved left and right, with the queued waves one
  // after another, each from its first frame to its last, and silence once
  // the queue runs dry; every sample scaled by the volume.
  void Mix(std::span<int16_t> output);
  // True when nothing is queued or playing.
  bool Idle() const { return waves_.empty(); }

  // The loudness of what Mix hands out, in percent of the waves' own: 0 to
  // 100, a value outside taken as the nearer end.
  void SetVolume(int percent);
  int Volume() const { return volume_; }

 private:
  struct Queued {
    // Keeps the wave for as long as it is queued, and tells it apart.
    std::shared_ptr<const void> wave;
    int channels = 2;
    // Null for a wave whose samples are all at hand.
    WavePieces* pieces = nullptr;
    // The whole wave's samples, or those of the piece that plays.
    std::span<const int16_t> samples;
    // How long the whole wave lasts, in output frames.
    std::size_t frames = 0;
  };

  std::deque<Queued> waves_;
  // Output samples of the front wave's `samples` already handed out.
  std::size_t played_ = 0;
  int volume_ = 100;
};

}  // namespace pelun3
