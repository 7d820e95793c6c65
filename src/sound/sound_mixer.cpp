// The sound mixer over SDL2: one output device whose audio thread mixes
// channel 0, and the table of loaded waves behind the handles.
#include "sound/sound_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "media/file_bytes.h"
#include "media/wave_reader.h"
#include "sound/wave_queue.h"

namespace pelun3 {
namespace {

constexpr SDL_AudioFormat kOutputFormat = AUDIO_S16SYS;
// 512 frames at 44100 Hz keep a sound within 12 ms of its Play when the
// channel is idle.
constexpr Uint16 kBufferFrames = 512;

// Holds off the audio thread: the queue is shared with SDL's callback, which
// runs with the same lock held. Without a device there is no audio thread.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Runs one SDL conversion over the first `length` bytes of `buffer`, which
// it first grows to the room the conversion works in; returns the length of
// the converted bytes.
size_t ConvertInPlace(std::vector<float>& buffer, size_t length, const SDL_AudioSpec& from, const SDL_AudioSpec& to) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels, to.freq) < 0) {
    throw SoundError(SDL_GetError());
  }
  if (length > static_cast<size_t>(INT_MAX / cvt.len_mult)) {
    throw SoundError("The wave is too long to convert");
  }
  const std::size_t room = length * static_cast<std::size_t>(cvt.len_mult);
  buffer.resize(std::max(buffer.size(), (room + sizeof(float) - 1) / sizeof(float)));
  cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) < 0) {
    throw SoundError(SDL_GetError());
  }
  return static_cast<size_t>(cvt.len_cvt);
}

SDL_AudioSpec Format(SDL_AudioFormat format, Uint8 channels, int rate) {
  SDL_AudioSpec audio_format{};
  audio_format.format = format;
  audio_format.channels = channels;
  audio_format.freq = rate;
  return audio_format;
}

// SDL's name for the samples the reader found. SDL has no 24-bit format, so
// those are widened to 32 bits first.
SDL_AudioFormat SdlFormat(int bits) {
  switch (bits) {
    case 8:
      return AUDIO_U8;
    case 16:
      return AUDIO_S16LSB;
    default:
      return AUDIO_S32LSB;
  }
}

std::string WidenedTo32Bits(std::string_view samples) {
  std::string widened;
  widened.reserve(samples.size() / 3 * 4);
  for (std::size_t at = 0; at + 3 <= samples.size(); at += 3) {
    widened.push_back('\0');
    widened.append(samples.substr(at, 3));
  }
  return widened;
}

// Float samples narrowed to 16 bits as SDL's vector code narrows them and
// added to `narrow`: clamped to -1..1, scaled by 32767 and rounded to the
// nearest, ties to even. (SDL's plain code, which it runs on the last few
// samples of a buffer, truncates instead, so that a sample would depend on
// where its buffer ends.) Adding and taking away 1.5 * 2^23 rounds a float
// this small so, in a loop the compiler turns into vector code.
void AppendNarrowed(const float* samples, std::size_t count, std::vector<int16_t>& narrow) {
  constexpr float kRounder = 12582912.0f;
  const std::size_t at_start = narrow.size();
  narrow.resize(at_start + count);
  int16_t* out = narrow.data() + at_start;
  for (std::size_t at = 0; at < count; ++at) {
    const float scaled = std::clamp(samples[at], -1.0f, 1.0f) * 32767.0f;
    out[at] = static_cast<int16_t>((scaled + kRounder) - kRounder);
  }
}

// A wave as its file holds it: the samples of its data chunk at its own
// rate, channels and sample size. The game's sounds (22050 Hz mono) take a
// quarter of what they would in the output format; a wave is converted only
// when it is played.
struct HeldWave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::string samples;
  // The converted copy while the queue may hold it, so that plays one after
  // another share one copy.
  std::weak_ptr<const WaveSamples> queued;
};

// The file is read whole and its chunks checked by our own reader:
// SDL_LoadWAV loads a truncated file without an error and would play what
// lies past its end.
HeldWave LoadWave(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) {
    throw SoundError("Cannot read " + file.string());
  }
  try {
    const PcmWave wave = ReadWave(*bytes);
    return {wave.channels, wave.rate, wave.bits, std::string(wave.samples), {}};
  } catch (const DamagedWaveError& error) {
    throw SoundError(file.string() + ": " + error.what());
  }
}

// SDL's own resampler makes each output frame from the input frames within
// six of it, and pads a buffer's two ends with silence; libsamplerate, which
// a player's SDL_AUDIO_RESAMPLING_MODE may choose, keeps a longer memory.
bool SdlResamplesFromNeighboursAlone() {
  const char* mode = SDL_GetHint(SDL_HINT_AUDIO_RESAMPLING_MODE);
  return mode == nullptr || std::string_view(mode) == "0" || SDL_strcasecmp(mode, "default") == 0;
}

std::size_t RoundedUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

// Input frames converted at a time, and frames of their neighbours on either
// side converted with them for the resampler to see across the cut.
constexpr std::size_t kPieceFrames = 4096;
constexpr std::size_t kNeighbourFrames = 16;

// Converts the wave a piece at a time straight into its copy, so that SDL's
// conversion room (eight times a 16-bit piece) is never taken for the whole
// wave: SDL_AudioStream would drop the last few frames of a resampled sound.
// Each piece starts where an output frame falls on an input frame and is
// converted with its neighbours; only the output frames of the piece itself
// are kept, so every output frame is made of the same input frames in the
// same order as in a conversion of the whole wave, and comes out bit for bit
// the same (where the resampler has a memory beyond the neighbours, the wave
// is converted whole). Resampling costs in proportion to the channels, so the
// wave keeps its own channel count (the queue makes a mono wave stereo as it
// plays) and is resampled in SDL's own float format, then narrowed to 16
// bits: the samples SDL gives for the output format, in half the time and,
// for a mono wave, half the memory.
WaveSamples Converted(const HeldWave& wave) {
  const Uint8 channels = static_cast<Uint8>(wave.channels);
  const std::size_t frame_bytes = static_cast<std::size_t>(wave.channels * wave.bits / 8);
  const std::size_t frames = wave.samples.size() / frame_bytes;
  if (frames == 0) {
    return {wave.channels, {}};  // SDL_ConvertAudio refuses an empty buffer.
  }
  const auto in_rate = static_cast<std::size_t>(wave.rate);
  const auto out_rate = static_cast<std::size_t>(SoundMixer::kOutputRate);
  const auto output_frame = [&](std::size_t input_frame) { return input_frame * out_rate / in_rate; };
  const std::size_t step = in_rate / std::gcd(in_rate, out_rate);
  const std::size_t piece = SdlResamplesFromNeighboursAlone() ? RoundedUp(kPieceFrames, step) : frames;
  const std::size_t neighbours = in_rate == out_rate ? 0 : RoundedUp(kNeighbourFrames, step);
  const SDL_AudioSpec from = Format(SdlFormat(wave.bits), channels, wave.rate);
  const SDL_AudioSpec to = Format(AUDIO_F32SYS, channels, SoundMixer::kOutputRate);

  WaveSamples converted{wave.channels, {}};
  converted.samples.reserve(output_frame(frames) * channels);
  std::vector<float> buffer;
  std::string widened;
  for (std::size_t start = 0; start < frames; start += piece) {
    const std::size_t end = std::min(frames, start + piece);
    const std::size_t first = start - std::min(start, neighbours);
    const std::size_t last = std::min(frames, end + neighbours);
    std::string_view data = std::string_view(wave.samples).substr(first * frame_bytes, (last - first) * frame_bytes);
    if (wave.bits == 24) {
      widened = WidenedTo32Bits(data);
      data = widened;
    }
    buffer.resize(std::max(buffer.size(), (data.size() + sizeof(float) - 1) / sizeof(float)));
    SDL_memcpy(buffer.data(), data.data(), data.size());
    const std::size_t converted_frames = ConvertInPlace(buffer, data.size(), from, to) / sizeof(float) / channels;
    const std::size_t skipped = std::min(converted_frames, output_frame(start) - output_frame(first));
    const std::size_t kept = std::min(converted_frames - skipped, output_frame(end) - output_frame(start));
    AppendNarrowed(buffer.data() + skipped * channels, kept * channels, converted.samples);
  }
  return converted;
}

}  // namespace

// SDL's audio thread wakes for every buffer of the device, 86 times a second,
// also while it plays silence or is paused. So the device is open only while
// there is something to play: a while after the queue has run dry it is
// closed, and the next Play opens it again.
// The queue mixes into the mixer's output format.
static_assert(WaveQueue::kOutputChannels == SoundMixer::kOutputChannels);

struct SoundMixer::Impl {
  bool has_output = false;
  SDL_AudioSpec wanted{};
  std::chrono::milliseconds silence_before_closing{0};
  // The device is opened and closed only under device_mutex, which every
  // operation that locks the device takes first; 0 while it is closed.
  std::mutex device_mutex;
  SDL_AudioDeviceID device = 0;
  // Shared with the audio thread: touched only under DeviceLock.
  WaveQueue queue;
  // The audio thread tells the closer that the queue ran dry.
  std::mutex dry_mutex;
  std::condition_variable dry_or_stopping;
  bool ran_dry = false;
  bool stopping = false;
  std::thread closer;
  std::unordered_map<WaveHandle, HeldWave> waves;
  // The converted copies handed to the queue. They are let go here, on the
  // game's thread or the closer's, once the queue no longer holds them, so
  // the audio thread never frees memory. Touched only under device_mutex.
  std::vector<std::shared_ptr<const WaveSamples>> queued;
  WaveHandle last_handle = 0;
  bool muted = false;

  HeldWave& Find(WaveHandle handle) {
    const auto found = waves.find(handle);
    if (found == waves.end()) {
      throw SoundError("No wave is loaded under handle " + std::to_string(handle));
    }
    return found->second;
  }

  // Gives up the handle; what of the wave is queued plays on.
  HeldWave Take(WaveHandle handle) {
    HeldWave wave = std::move(Find(handle));
    waves.erase(handle);
    return wave;
  }

  // Call under device_mutex with the device locked: the queue's references
  // are exact only then.
  void LetGoOfFinished() {
    std::erase_if(queued, [](const auto& wave) { return wave.use_count() == 1; });
  }

  // On the audio thread, with the device locked.
  static void MixChannel0(void* impl, Uint8* stream, int length) {
    Impl& self = *static_cast<Impl*>(impl);
    const bool was_playing = !self.queue.Idle();
    self.queue.Mix({reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(int16_t)});
    if (was_playing && self.queue.Idle()) self.NoteRanDry();
  }

  void NoteRanDry() {
    {
      const std::lock_guard guard(dry_mutex);
      if (ran_dry) return;
      ran_dry = true;
    }
    dry_or_stopping.notify_one();
  }

  // Call under device_mutex. The device starts paused.
  void OpenDevice() {
    // With no changes allowed SDL converts for the hardware itself, so the
    // waves are converted once, to this format, when they are loaded.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) throw SoundError(SDL_GetError());
  }

  void CloseIfSilent() {
    const std::lock_guard guard(device_mutex);
    if (device == 0) return;
    {
      const DeviceLock lock(device);
      if (!queue.Idle()) return;
    }
    SDL_CloseAudioDevice(device);
    device = 0;
    LetGoOfFinished();
  }

  // The closer's thread: each time the queue runs dry, waits for the silence
  // to last and closes the device unless something plays again.
  void CloseWhenSilent() {
    std::unique_lock guard(dry_mutex);
    for (;;) {
      dry_or_stopping.wait(guard, [this] { return ran_dry || stopping; });
      ran_dry = false;
      if (dry_or_stopping.wait_for(guard, silence_before_closing, [this] { return stopping; })) return;
      guard.unlock();
      CloseIfSilent();
      guard.lock();
    }
  }
};

SoundMixer::SoundMixer(Output output, std::chrono::milliseconds silence_before_closing)
    : impl_(std::make_unique<Impl>()) {
  impl_->silence_before_closing = silence_before_closing;
  if (output == Output::kDevice) StartOutput();
}

void SoundMixer::StartOutput() {
  if (impl_->has_output) return;
  // SDL's own SIGINT and SIGTERM handlers would keep Ctrl+C from ending the
  // Qt program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw SoundError(SDL_GetError());
  }
  SDL_AudioSpec& wanted = impl_->wanted;
  wanted.freq = kOutputRate;
  wanted.format = kOutputFormat;
  wanted.channels = kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &Impl::MixChannel0;
  wanted.userdata = impl_.get();
  // The device is opened here although nothing plays yet, so that a game
  // without a usable output knows it at start-up.
  try {
    impl_->OpenDevice();
  } catch (const SoundError&) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw;
  }
  SDL_PauseAudioDevice(impl_->device, 0);
  impl_->has_output = true;
  impl_->closer = std::thread(&Impl::CloseWhenSilent, impl_.get());
  impl_->NoteRanDry();
}

SoundMixer::~SoundMixer() {
  if (!impl_->has_output) return;
  {
    const std::lock_guard guard(impl_->dry_mutex);
    impl_->stopping = true;
  }
  impl_->dry_or_stopping.notify_one();
  impl_->closer.join();
  if (impl_->device != 0) SDL_CloseAudioDevice(impl_->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundMixer::WaveHandle SoundMixer::OpenWave(const std::filesystem::path& file) {
  HeldWave wave = LoadWave(file);
  do {
    ++impl_->last_handle;
  } while (impl_->last_handle == 0 || impl_->waves.contains(impl_->last_handle));
  impl_->waves.emplace(impl_->last_handle, std::move(wave));
  return impl_->last_handle;
}

void SoundMixer::Play(WaveHandle wave) {
  HeldWave& held = impl_->Find(wave);
  if (!Audible()) return;
  const std::lock_guard guard(impl_->device_mutex);
  // Converted before the device is locked: what plays goes on meanwhile.
  std::shared_ptr<const WaveSamples> samples = held.queued.lock();
  const bool converting = samples == nullptr;
  if (converting) {
    samples = std::make_shared<const WaveSamples>(Converted(held));
    held.queued = samples;
  }
  const bool opening = impl_->device == 0;
  if (opening) impl_->OpenDevice();
  {
    const DeviceLock lock(impl_->device);
    impl_->queue.Push(samples);
    if (converting) impl_->queued.push_back(std::move(samples));
    impl_->LetGoOfFinished();
  }
  // The first buffer of a device opened again holds the wave already.
  if (opening) SDL_PauseAudioDevice(impl_->device, 0);
}

void SoundMixer::Free(WaveHandle wave) {
  if (wave == 0) {
    throw SoundError("Cannot free the empty wave handle");
  }
  // Declared before the lock, so the memory goes after the lock is given
  // back and the audio thread is not held up by it.
  const HeldWave held = impl_->Take(wave);
  std::shared_ptr<const WaveSamples> samples;
  {
    const std::lock_guard guard(impl_->device_mutex);
    const DeviceLock lock(impl_->device);
    samples = held.queued.lock();
    if (samples) {
      impl_->queue.Remove(samples);
      std::erase(impl_->queued, samples);
    }
  }
  if (impl_->has_output) impl_->NoteRanDry();
}

void SoundMixer::Release(WaveHandle wave) {
  // Its queued plays are held in `queued` until they have finished.
  const HeldWave held = impl_->Take(wave);
  const std::lock_guard guard(impl_->device_mutex);
  const DeviceLock lock(impl_->device);
  impl_->LetGoOfFinished();
}

bool SoundMixer::Idle() const {
  const std::lock_guard guard(impl_->device_mutex);
  const DeviceLock lock(impl_->device);
  return impl_->queue.Idle();
}

bool SoundMixer::DeviceOpen() const {
  const std::lock_guard guard(impl_->device_mutex);
  return impl_->device != 0;
}

bool SoundMixer::Audible() const { return impl_->has_output && !impl_->muted; }

void SoundMixer::SetMuted(bool muted) {
  impl_->muted = muted;
  if (!muted) return;
  {
    const std::lock_guard guard(impl_->device_mutex);
    const DeviceLock lock(impl_->device);
    impl_->queue.Clear();
    impl_->LetGoOfFinished();
  }
  if (impl_->has_output) impl_->NoteRanDry();
}

bool SoundMixer::Muted() const { return impl_->muted; }

void SoundMixer::SetVolume(int percent) {
  const std::lock_guard guard(impl_->device_mutex);
  const DeviceLock lock(impl_->device);
  impl_->queue.SetVolume(percent);
}

int SoundMixer::Volume() const {
  const std::lock_guard guard(impl_->device_mutex);
  const DeviceLock lock(impl_->device);
  return impl_->queue.Volume();
}

}  // namespace pelun3
