// The game's sound mixer: our own small layer over SDL2 audio with the three
// operations the game relies on. A wave is loaded whole and held as its file
// has it; played, it is queued on channel 0, where played waves follow one
// another, never overlapping and never cut (unless more than kMostWaiting
// waits); the queue is mixed on SDL's audio thread, which converts each play
// to the output rate a piece at a time as it reaches it, and a play's memory
// is let go once it has played. Plays and handles of one file share one copy.
// The operations themselves all belong to the game's one thread. A mixer may
// also have no output at all, for a game that plays silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace pelun3 {

// No usable sound output, or a wave that cannot be opened; what() is SDL's text.
class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SoundMixer {
 public:
  // A loaded wave; 0 is no wave.
  using WaveHandle = uint32_t;

  // The output format every wave is converted to as it is played: signed
  // 16-bit samples in the machine's byte order, interleaved left and right.
  static constexpr int kOutputRate = 44100;
  static constexpr int kOutputChannels = 2;

  // Where the mixed sound goes.
  enum class Output {
    kDevice,  // the system's sound output device
    kNone,    // nowhere: no device is opened and no wave is ever played
  };

  // The most of the sound that waits behind the one that plays: a play that
  // would make it more drops the oldest waiting plays, so a player who
  // presses faster than the sounds last hears the latest, and the memory of
  // the queue stays bounded.
  static constexpr std::chrono::seconds kMostWaiting{30};

  // How long channel 0 stays silent, from the end of the last sound, before
  // the output device is closed; the next Play opens it again.
  static constexpr std::chrono::milliseconds kSilenceBeforeClosing{2000};

  // With kDevice, starts the output at once (StartOutput). With kNone, opens
  // nothing: waves are opened all the same, and played nowhere until the
  // output starts.
  explicit SoundMixer(Output output = Output::kDevice,
                      std::chrono::milliseconds silence_before_closing = kSilenceBeforeClosing);
  // Closes the channel and the output device.
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Starts SDL audio and opens the output device with channel 0; throws
  // SoundError when there is no usable output, and the mixer stays without.
  // The waves opened before then play on it as any other. Nothing happens
  // when the output has started already.
  void StartOutput();

  // Loads a RIFF WAVE file whole, its samples as they are; throws SoundError
  // on a missing, unreadable or unsuitable file. A file whose samples the
  // mixer holds already (for a handle or a queued play) and that has not
  // changed since is not read again: the new handle shares them.
  WaveHandle OpenWave(const std::filesystem::path& file);
  // Plays the wave once on channel 0, after everything queued before it,
  // converted to the output format as it plays; throws SoundError for a
  // handle that holds no wave, or when the wave cannot be converted or the
  // closed output device cannot be opened again.
  void Play(WaveHandle wave);
  // Takes the wave out of the queue (stopping it if it plays) and releases
  // it; throws SoundError for the empty handle or one that holds no wave.
  void Free(WaveHandle wave);
  // Gives the handle up without cutting the wave: its queued plays still
  // come out whole, and a later call lets its memory go once the last of
  // them has finished. Throws SoundError for a handle that holds no wave.
  void Release(WaveHandle wave);
  // True when channel 0 has nothing queued or playing.
  bool Idle() const;
  // Whether the output device is open now: it is from start-up and for every
  // Play, and closes once channel 0 has been silent kSilenceBeforeClosing.
  bool DeviceOpen() const;

  // Whether a Play is heard at all: the mixer has an output and is not
  // muted. While it is not, Play plays nothing (a bad handle still throws).
  bool Audible() const;
  // Muting stops what plays and drops what is queued; unmuting lets the
  // plays that follow be heard again.
  void SetMuted(bool muted);
  bool Muted() const;
  // The loudness of channel 0 in percent of the waves' own, 0 to 100 (a value
  // outside is taken as the nearer end); it changes what plays at once.
  void SetVolume(int percent);
  int Volume() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelun3
