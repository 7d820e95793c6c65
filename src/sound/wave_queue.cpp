// The queue of channel 0: plays the waves in the order they were asked for,
// never two at once and never one cut short, unless it is freed.
#include "sound/wave_queue.h"

#include <algorithm>
#include <utility>

namespace pelun3 {

void WaveQueue::Push(std::shared_ptr<const WaveSamples> wave) {
  const int channels = wave->channels;
  const std::span<const int16_t> samples = wave->samples;
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  waves_.push_back({std::move(wave), channels, nullptr, samples, frames});
}

// A wave in pieces starts with no samples at hand: its first piece is made
// when the queue reaches it.
void WaveQueue::Push(std::shared_ptr<WavePieces> wave, std::size_t frames) {
  const int channels = wave->Channels();
  WavePieces* const pieces = wave.get();
  waves_.push_back({std::move(wave), channels, pieces, {}, frames});
}

void WaveQueue::KeepWaitingWithin(std::size_t frames) {
  std::size_t waiting = 0;
  for (std::size_t at = 1; at < waves_.size(); ++at) waiting += waves_[at].frames;
  while (waiting > frames && waves_.size() > 1) {
    waiting -= waves_[1].frames;
    waves_.erase(waves_.begin() + 1);
  }
}

void WaveQueue::Remove(const std::shared_ptr<const void>& wave) {
  if (!waves_.empty() && waves_.front().wave == wave) {
    played_ = 0;
  }
  std::erase_if(waves_, [&wave](const Queued& queued) { return queued.wave == wave; });
}

void WaveQueue::Clear() {
  waves_.clear();
  played_ = 0;
}

void WaveQueue::SetVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }

void WaveQueue::Mix(std::span<int16_t> output) {
  std::size_t filled = 0;
  while (filled < output.size() && !waves_.empty()) {
    Queued& wave = waves_.front();
    const auto channels = static_cast<std::size_t>(wave.channels);
    // Output sample k of a wave is its own sample k * channels / 2: a mono
    // sample goes to both sides.
    const std::size_t length = wave.samples.size() * kOutputChannels / channels;
    const std::size_t count = std::min(length - played_, output.size() - filled);
    for (std::size_t at = 0; at < count; ++at) {
      output[filled + at] = wave.samples[(played_ + at) * channels / kOutputChannels];
    }
    filled += count;
    played_ += count;
    if (played_ == length) {
      played_ = 0;
      // A wave in pieces goes on with its next one; an empty wave ends here
      // too, on the frame it started.
      wave.samples = wave.pieces != nullptr ? wave.pieces->NextPiece() : std::span<const int16_t>();
      if (wave.samples.empty()) waves_.pop_front();
    }
  }
  std::fill(output.begin() + static_cast<std::ptrdiff_t>(filled), output.end(), int16_t{0});
  if (volume_ == 100) return;
  for (int16_t& sample : std::span(output.data(), filled)) {
    sample = static_cast<int16_t>(sample * volume_ / 100);
  }
}

}  // namespace pelun3
