// The sound mixer over SDL2: one output device whose audio thread mixes
// channel 0, and the table of loaded waves behind the handles.
#include "sound/sound_mixer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>

#include "media/file_bytes.h"
#include "media/wave_reader.h"
#include "sound/streamed_play.h"
#include "sound/wave_conversion.h"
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

// A loaded wave behind its handle. Its samples are shared with the plays
// of it that are queued, so that they play on after a Release.
struct HeldWave {
  std::shared_ptr<const HeldSamples> samples;
  // The copy converted whole while the queue may hold it, so that plays one
  // after another share one copy, where the resampler allows no pieces.
  std::weak_ptr<const WaveSamples> queued;
};

// The file is read whole and its chunks checked by our own reader:
// SDL_LoadWAV loads a truncated file without an error and would play what
// lies past its end.
std::shared_ptr<const HeldSamples> LoadSamples(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) {
    throw SoundError("Cannot read " + file.string());
  }
  try {
    const PcmWave wave = ReadWave(*bytes);
    HeldSamples samples{wave.channels, wave.rate, wave.bits, std::string(wave.samples)};
    return std::make_shared<const HeldSamples>(std::move(samples));
  } catch (const DamagedWaveError& error) {
    throw SoundError(file.string() + ": " + error.what());
  }
}

// What tells a file that has not changed since it was read: the same file,
// of the same size, last changed at the same moment.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_ctim};
}

// The samples read of a file, as long as a handle or a play holds them.
struct ReadFile {
  FileIdentity identity;
  std::weak_ptr<const HeldSamples> samples;
};

// How many output frames a wave lasts once converted to the output rate.
std::size_t OutputFrames(const HeldSamples& wave) {
  const auto frame_bytes = static_cast<std::size_t>(wave.channels * (wave.bits / 8));
  if (frame_bytes == 0 || wave.rate <= 0) return 0;
  const std::size_t frames = wave.samples.size() / frame_bytes;
  return frames / static_cast<std::size_t>(wave.rate) * SoundMixer::kOutputRate +
         frames % static_cast<std::size_t>(wave.rate) * SoundMixer::kOutputRate /
             static_cast<std::size_t>(wave.rate);
}

// A play handed to the queue, and the handle it was played from.
struct QueuedPlay {
  // Kept with the play, so that no later wave is taken for it.
  std::shared_ptr<const HeldSamples> wave;
  std::shared_ptr<const void> play;
  SoundMixer::WaveHandle handle = 0;
};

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
  // The files whose samples are held, by path: an opening of one that has
  // not changed shares them.
  std::unordered_map<std::string, ReadFile> read_files;
  // The plays handed to the queue. They are let go here, on the game's
  // thread or the closer's, once the queue no longer holds them, so the
  // audio thread never frees memory. Touched only under device_mutex.
  std::vector<QueuedPlay> queued;
  // The room every play converts its pieces in, one at a time on the audio
  // thread: as large as the largest play queued since the device opened,
  // and let go when it closes. Resized only under device_mutex with the
  // device locked.
  std::vector<float> room;
  WaveHandle last_handle = 0;
  bool muted = false;

  HeldWave& Find(WaveHandle handle) {
    const auto found = waves.find(handle);
    if (found == waves.end()) {
      throw SoundError("No wave is loaded under handle " + std::to_string(handle));
    }
    return found->second;
  }

  HeldWave Load(const std::filesystem::path& file) {
    std::erase_if(read_files, [](const auto& entry) { return entry.second.samples.expired(); });
    const std::optional<FileIdentity> identity = IdentityOf(file);
    const auto read = read_files.find(file.string());
    if (identity && read != read_files.end() && read->second.identity == *identity) {
      if (auto samples = read->second.samples.lock()) return {std::move(samples), {}};
    }
    std::shared_ptr<const HeldSamples> samples = LoadSamples(file);
    if (identity) read_files.insert_or_assign(file.string(), ReadFile{*identity, samples});
    return {std::move(samples), {}};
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
    std::erase_if(queued,
                  [](const QueuedPlay& queued_play) { return queued_play.play.use_count() == 1; });
  }

  // On the audio thread, with the device locked.
  static void MixChannel0(void* impl, Uint8* stream, int length) {
    Impl& self = *static_cast<Impl*>(impl);
    const bool was_playing = !self.queue.Idle();
    self.queue.Mix(
        {reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(int16_t)});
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
    // plays are converted to this one format, whatever the device's.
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
    std::vector<float>().swap(room);
  }

  // The closer's thread: each time the queue runs dry, waits for the silence
  // to last and closes the device unless something plays again. A wave that
  // plays and runs dry meanwhile starts the silence over.
  void CloseWhenSilent() {
    std::unique_lock guard(dry_mutex);
    for (;;) {
      dry_or_stopping.wait(guard, [this] { return ran_dry || stopping; });
      while (ran_dry && !stopping) {
        ran_dry = false;
        dry_or_stopping.wait_for(guard, silence_before_closing,
                                 [this] { return ran_dry || stopping; });
      }
      if (stopping) return;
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
  HeldWave wave = impl_->Load(file);
  do {
    ++impl_->last_handle;
  } while (impl_->last_handle == 0 || impl_->waves.contains(impl_->last_handle));
  impl_->waves.emplace(impl_->last_handle, std::move(wave));
  return impl_->last_handle;
}

// Where SDL's resampler allows, a play converts its wave a piece at a time
// as it plays, on the audio thread (a piece of the game's sounds in about a
// fiftieth of the device's buffer period), so that a long sound reaches the
// device as soon as a short one and takes the memory of one piece, not its
// whole converted copy. Otherwise the wave is converted whole here.
void SoundMixer::Play(WaveHandle wave) {
  HeldWave& held = impl_->Find(wave);
  if (!Audible()) return;
  const std::lock_guard guard(impl_->device_mutex);
  // Made before the device is locked: what plays goes on meanwhile.
  std::shared_ptr<StreamedPlay> streamed;
  std::shared_ptr<const WaveSamples> whole;
  // A larger room, swapped in with the device locked; the smaller one goes
  // after the lock.
  std::vector<float> room;
  if (ResamplerAllowsPieces()) {
    streamed = std::make_shared<StreamedPlay>(held.samples, impl_->room);
    if (streamed->RoomFloats() > impl_->room.size()) room.resize(streamed->RoomFloats());
  } else {
    whole = held.queued.lock();
  }
  const bool converting = streamed == nullptr && whole == nullptr;
  if (converting) {
    whole = std::make_shared<const WaveSamples>(ConvertedWhole(*held.samples));
    held.queued = whole;
  }
  const std::size_t frames = OutputFrames(*held.samples);
  constexpr std::size_t kMostWaitingFrames =
      static_cast<std::size_t>(kMostWaiting.count()) * kOutputRate;
  const bool opening = impl_->device == 0;
  if (opening) impl_->OpenDevice();
  {
    const DeviceLock lock(impl_->device);
    if (!room.empty()) impl_->room.swap(room);
    impl_->queue.KeepWaitingWithin(kMostWaitingFrames - std::min(frames, kMostWaitingFrames));
    if (streamed != nullptr) {
      impl_->queue.Push(streamed, frames);
      impl_->queued.push_back({held.samples, std::move(streamed), wave});
    } else {
      impl_->queue.Push(whole);
      if (converting) impl_->queued.push_back({held.samples, std::move(whole), wave});
    }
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
  std::vector<QueuedPlay> freed;
  {
    const std::lock_guard guard(impl_->device_mutex);
    const DeviceLock lock(impl_->device);
    std::vector<QueuedPlay>& queued = impl_->queued;
    // Plays of other handles may share the samples; only this handle's go.
    const auto kept = std::stable_partition(
        queued.begin(), queued.end(),
        [wave](const QueuedPlay& queued_play) { return queued_play.handle != wave; });
    for (auto play = kept; play != queued.end(); ++play) {
      impl_->queue.Remove(play->play);
      freed.push_back(std::move(*play));
    }
    queued.erase(kept, queued.end());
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
