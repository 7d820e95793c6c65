// How long a sound takes to reach the device when the queue is idle: from the
// start of what PlayWave does (open the wave from its file, play it) to the
// return of the audio callback that first hands the device samples of it.
// The mixer's callback is watched from outside: the link wraps
// SDL_OpenAudioDevice (-Wl,--wrap), and the wrapper puts a tap between SDL
// and the mixer's own callback. SDL's dummy driver runs at the device's pace.
//
// Usage: pelun3_sound_latency TRIALS WAVE...   (prints one Markdown row; Play's
// own time and the mixer callback's are written to stderr)
// PELUN3_SOUND_SILENCE_MS sets how long the mixer waits in silence before it
// closes the device (0: every play reopens it).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "sound/sound_mixer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
namespace fs = std::filesystem;

// Notes when the first buffer with sound in it leaves the mixer's callback
// after Arm().
class DeviceTap {
 public:
  void Arm() {
    const std::lock_guard lock(mutex_);
    armed_ = true;
    heard_.reset();
  }

  std::optional<Clock::time_point> WaitForSound() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(2), [this] { return heard_.has_value(); });
    armed_ = false;
    return heard_;
  }

  // On the audio thread, once the mixer has filled the buffer.
  void Handed(std::span<const int16_t> buffer) {
    const Clock::time_point now = Clock::now();
    const bool sound =
        std::any_of(buffer.begin(), buffer.end(), [](int16_t sample) { return sample != 0; });
    const std::lock_guard lock(mutex_);
    if (armed_ && sound && !heard_) {
      heard_ = now;
      changed_.notify_all();
    }
  }

  SDL_AudioCallback mixer_callback = nullptr;
  void* mixer_userdata = nullptr;
  // The device's buffer period: a Play waits up to this long for the next
  // callback, whatever the mixer does.
  Milliseconds period{0};
  // The longest the mixer's own callback took; written on the audio thread,
  // read once the mixer is gone.
  Milliseconds longest_callback{0};

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  std::optional<Clock::time_point> heard_;
};

DeviceTap tap;

void TappedCallback(void*, Uint8* stream, int length) {
  const Clock::time_point called = Clock::now();
  tap.mixer_callback(tap.mixer_userdata, stream, length);
  tap.longest_callback = std::max<Milliseconds>(tap.longest_callback, Clock::now() - called);
  tap.Handed(
      {reinterpret_cast<const int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t)});
}

}  // namespace

extern "C" SDL_AudioDeviceID __real_SDL_OpenAudioDevice(const char* device, int capture,
                                                        const SDL_AudioSpec* desired,
                                                        SDL_AudioSpec* obtained,
                                                        int allowed_changes);

extern "C" SDL_AudioDeviceID __wrap_SDL_OpenAudioDevice(const char* device, int capture,
                                                        const SDL_AudioSpec* desired,
                                                        SDL_AudioSpec* obtained,
                                                        int allowed_changes) {
  SDL_AudioSpec tapped = *desired;
  tap.mixer_callback = desired->callback;
  tap.mixer_userdata = desired->userdata;
  tapped.callback = &TappedCallback;
  tapped.userdata = nullptr;
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID opened =
      __real_SDL_OpenAudioDevice(device, capture, &tapped, &got, allowed_changes);
  if (obtained != nullptr) *obtained = got;
  if (opened != 0) tap.period = Milliseconds(1000.0 * got.samples / got.freq);
  return opened;
}

namespace {

// The time from a wave's first sample to its first sample that is not
// silence: the tap only sees sound, so this is taken off what it measures.
Milliseconds LeadingSilence(const fs::path& file) {
  SDL_AudioSpec audio_format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &audio_format, &data, &length) == nullptr) return Milliseconds(0);
  const int bytes_per_sample = SDL_AUDIO_BITSIZE(audio_format.format) / 8;
  const Uint8 silence = SDL_AUDIO_ISSIGNED(audio_format.format) ? 0 : 0x80;
  Uint32 first = 0;
  while (first < length && data[first] == silence) ++first;
  SDL_FreeWAV(data);
  const auto frame_bytes = static_cast<Uint32>(bytes_per_sample * audio_format.channels);
  const double frames = static_cast<double>(first / frame_bytes);
  return Milliseconds(1000.0 * frames / audio_format.freq);
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

struct Play {
  Milliseconds opening;  // OpenWave alone
  Milliseconds playing;  // Play alone
  Milliseconds latency;  // to the device
};

// Does what PlayWave does with the channel idle, and stops the sound again
// once the device has it, so the next play finds the channel idle too.
std::optional<Play> PlayOnce(pelun3::SoundMixer& mixer, const fs::path& wave) {
  tap.Arm();
  const Clock::time_point asked = Clock::now();
  const pelun3::SoundMixer::WaveHandle handle = mixer.OpenWave(wave);
  const Clock::time_point opened = Clock::now();
  mixer.Play(handle);
  const Milliseconds playing = Clock::now() - opened;
  const std::optional<Clock::time_point> heard = tap.WaitForSound();
  mixer.Free(handle);
  if (!heard) return std::nullopt;
  return Play{opened - asked, playing, *heard - asked - LeadingSilence(wave)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TRIALS WAVE...\n", argv[0]);
    return 2;
  }
  const int trials = std::atoi(argv[1]);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::vector<double> latencies;
  std::string worst_wave;
  double worst = 0;
  std::map<std::string, std::vector<double>> openings;
  std::map<std::string, std::vector<double>> playings;
  const char* silence_ms = std::getenv("PELUN3_SOUND_SILENCE_MS");
  {
    pelun3::SoundMixer mixer(pelun3::SoundMixer::Output::kDevice,
                             silence_ms != nullptr
                                 ? std::chrono::milliseconds(std::atoi(silence_ms))
                                 : pelun3::SoundMixer::kSilenceBeforeClosing);
    std::mt19937 phase_random(7);
    std::uniform_int_distribution<int> pause_ms(20, 40);
    for (int trial = 0; trial < trials; ++trial) {
      for (int i = 2; i < argc; ++i) {
        const fs::path wave = argv[i];
        // The pause spreads the plays over the device's buffer period.
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(phase_random)));
        const std::optional<Play> play = PlayOnce(mixer, wave);
        if (!play) {
          std::fprintf(stderr, "%s was never heard\n", wave.c_str());
          return 1;
        }
        latencies.push_back(play->latency.count());
        openings[wave.filename().string()].push_back(play->opening.count());
        playings[wave.filename().string()].push_back(play->playing.count());
        if (play->latency.count() > worst) {
          worst = play->latency.count();
          worst_wave = wave.filename().string();
        }
      }
    }
  }
  std::string slowest_wave;
  double slowest = 0;
  for (const auto& [wave, times] : openings) {
    if (Percentile(times, 0.5) > slowest) {
      slowest = Percentile(times, 0.5);
      slowest_wave = wave;
    }
  }
  for (const auto& [wave, times] : playings) {
    std::fprintf(stderr, "Play of %s: median %.3f ms, max %.3f ms\n", wave.c_str(),
                 Percentile(times, 0.5), Percentile(times, 1.0));
  }
  std::fprintf(stderr, "The mixer's callback took at most %.3f ms\n", tap.longest_callback.count());
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:"))
      std::fprintf(stderr, "Peak memory of the process: %s\n", line.c_str() + 6);
  }
  std::printf(
      "| From PlayWave to the device, queue idle (%zu plays of %d sounds) | median %.1f ms, max "
      "%.1f ms (%s); "
      "opening the slowest sound %.1f ms (%s) | — | at most 25 ms | %s | the device takes a buffer "
      "every "
      "%.1f ms |\n",
      latencies.size(), argc - 2, Percentile(latencies, 0.5), worst, worst_wave.c_str(), slowest,
      slowest_wave.c_str(), worst <= 25.0 ? "met" : "**missed**", tap.period.count());
  return 0;
}
