// The queue of channel 0: plays the waves in the order they were asked for,
// never two at once and never one cut short, unless it is freed.
#include "sound/wave_queue.h"

#include <algorithm>
#include <utility>

namespace pelun3 {

void WaveQueue::Push(std::shared_ptr<const WaveSamples> wave) { waves_.push_back(std::move(wave)); }

void WaveQueue::Remove(const std::shared_ptr<const WaveSamples>& wave) {
  if (!waves_.empty() && waves_.front() == wave) {
    played_ = 0;
  }
  std::erase(waves_, wave);
}

void WaveQueue::Clear() {
  waves_.clear();
  played_ = 0;
}

void WaveQueue::SetVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }

void WaveQueue::Mix(std::span<int16_t> output) {
  std::size_t filled = 0;
  while (filled < output.size() && !waves_.empty()) {
    const WaveSamples& wave = *waves_.front();
    // Output sample k of a wave is its own sample k * channels / 2: a mono
    // sample goes to both sides.
    const std::size_t length = wave.samples.size() * kOutputChannels / static_cast<std::size_t>(wave.channels);
    const std::size_t count = std::min(length - played_, output.size() - filled);
    for (std::size_t at = 0; at < count; ++at) {
      output[filled + at] = wave.samples[(played_ + at) * static_cast<std::size_t>(wave.channels) / kOutputChannels];
    }
    filled += count;
    played_ += count;
    // An empty wave ends here too, on the frame it started.
    if (played_ == length) {
      waves_.pop_front();
      played_ = 0;
    }
  }
  std::fill(output.begin() + static_cast<std::ptrdiff_t>(filled), output.end(), int16_t{0});
  if (volume_ == 100) return;
  for (int16_t& sample : std::span(output.data(), filled)) {
    sample = static_cast<int16_t>(sample * volume_ / 100);
  }
}

}  // namespace pelun3
