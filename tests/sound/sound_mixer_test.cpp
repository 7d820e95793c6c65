// The mixer end to end on SDL's disk driver, run flat out: what the device is
// handed comes out of a FIFO that the test holds back until it has queued
// what it plays, so a test can check that queued waves come out whole, one
// after the other, however fast the audio thread runs, and that bad files and
// handles are refused.
#include "sound/sound_mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>

#include "held_disk_output.h"
#include "support/temp_game_folder.h"
#include "support/wave_bytes.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

constexpr int kStereo = SoundMixer::kOutputChannels;

using testing::Chunk;
using testing::PutLittleEndian;
using testing::WaveBytes;
using testing::WaveFormat;
// A wave of the default format is already in the mixer's output format.
static_assert(WaveFormat{}.rate == SoundMixer::kOutputRate);
static_assert(WaveFormat{}.channels == SoundMixer::kOutputChannels);

void WriteWave(const fs::path& file, const WaveFormat& format, const std::string& data) {
  std::ofstream(file, std::ios::binary) << WaveBytes(format, data);
}

std::string SixteenBit(const std::vector<int16_t>& samples) {
  std::string data;
  for (const int16_t sample : samples) {
    PutLittleEndian(data, static_cast<uint16_t>(sample), 2);
  }
  return data;
}

std::string Repeated(const std::string& sample, int times) {
  std::string data;
  for (int i = 0; i < times; ++i) data += sample;
  return data;
}

// A stereo sound in the output format with no silent sample, so that its
// first and last samples can be told from the silence around it.
std::vector<int16_t> Tone(int frames, int16_t left, int16_t right) {
  std::vector<int16_t> samples;
  for (int frame = 0; frame < frames; ++frame) {
    samples.push_back(static_cast<int16_t>(left + frame % 97));
    samples.push_back(static_cast<int16_t>(right - frame % 89));
  }
  return samples;
}

std::vector<int16_t> Joined(std::vector<int16_t> first, const std::vector<int16_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The stretch from the first to the last sample that is not silence.
std::vector<int16_t> Sounding(const std::vector<int16_t>& output) {
  const auto first = std::find_if(output.begin(), output.end(), [](int16_t s) { return s != 0; });
  const auto last =
      std::find_if(output.rbegin(), output.rend(), [](int16_t s) { return s != 0; }).base();
  if (first == output.end()) {
    return {};
  }
  EXPECT_EQ((first - output.begin()) % kStereo, 0) << "the sound starts inside a frame";
  return {first, last};
}

// Each row of a table of cases goes by its `name`, in test names and in
// failure messages alike.
template <class Row>
concept NamedRow = requires(const Row& row) {
  std::string(row.name);
};

struct NamedAfterTheRow {
  template <NamedRow Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

void UseDiskOutput(const fs::path& output) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
}

class SoundMixerTest : public ::testing::Test {
 protected:
  // The output is held until PlayOut: the audio thread cannot get more than
  // a few thousand frames ahead of the test's own lines, so a wave of
  // kLongFrames still plays when the next line runs. The device stays open
  // for the whole test unless the test says otherwise; one that closes it
  // must let the output flow meanwhile, since a device waiting on a held
  // output cannot close.
  explicit SoundMixerTest(std::chrono::milliseconds silence_before_closing = std::chrono::hours(1),
                          bool held = true)
      : output_(folder_.Root() / "output.fifo", held) {
    mixer_.emplace(SoundMixer::Output::kDevice, silence_before_closing);
  }
  ~SoundMixerTest() override {
    output_.Flow();
    mixer_.reset();
  }

  fs::path Wave(const std::string& name, const std::vector<int16_t>& samples) {
    const fs::path file = folder_.Root() / name;
    WriteWave(file, WaveFormat{}, SixteenBit(samples));
    return file;
  }

  SoundMixer::WaveHandle Open(const std::string& name, const std::vector<int16_t>& samples) {
    return mixer_->OpenWave(Wave(name, samples));
  }

  // Waits until `done` holds; the limit only keeps a broken mixer from
  // hanging the test (or, playing, from filling the disk).
  static void WaitFor(const std::function<bool()>& done, const char* what) {
    for (int waited = 0; !done(); ++waited) {
      if (waited == 20000) {
        ADD_FAILURE() << "never " << what;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Puts a mixer with `output` in the place of the test's own, which can close
  // its device only while the output flows; the output is held again after.
  void ReplaceMixer(SoundMixer::Output output) {
    output_.Flow();
    mixer_.reset();
    output_.Hold();
    mixer_.emplace(output, std::chrono::hours(1));
  }

  // Lets the output flow and channel 0 run dry, closes the mixer and returns
  // every sample the device was handed.
  std::vector<int16_t> PlayOut() {
    output_.Flow();
    // The disk driver runs flat out, so this takes a few milliseconds at most.
    WaitFor([this] { return mixer_->Idle(); }, "ran channel 0 dry");
    mixer_.reset();
    return output_.Finish();
  }

  testing::TempFolder folder_;
  testing::HeldDiskOutput output_;
  std::optional<SoundMixer> mixer_;
};

// What was heard: the start of `cut_short` (any part of it, none at all
// too), then the silence the device is handed while nothing is queued (a
// busy or a fast machine may fit some in), then `whole` from its first
// sample to its last.
void ExpectCutShortThenWhole(const std::vector<int16_t>& sounding,
                             const std::vector<int16_t>& cut_short,
                             const std::vector<int16_t>& whole) {
  ASSERT_GE(sounding.size(), whole.size());
  const auto whole_starts = sounding.end() - static_cast<std::ptrdiff_t>(whole.size());
  EXPECT_EQ(std::vector<int16_t>(whole_starts, sounding.end()), whole);
  const auto silence_starts =
      std::find_if(std::make_reverse_iterator(whole_starts), sounding.rend(), [](int16_t s) {
        return s != 0;
      }).base();
  const auto cut = static_cast<std::size_t>(silence_starts - sounding.begin());
  ASSERT_LT(cut, cut_short.size());
  EXPECT_TRUE(std::equal(sounding.begin(), silence_starts, cut_short.begin()));
}

// A wave of this many frames outlasts what the held output lets the audio
// thread mix: it still plays when the test's next line runs, however long
// that line is held up, so a wave queued there follows it with no silence
// between.
constexpr int kLongFrames = 400000;

TEST_F(SoundMixerTest, TwoQueuedWavesComeOutWholeOneAfterTheOther) {
  const std::vector<int16_t> first = Tone(kLongFrames, 1000, -1000);
  const std::vector<int16_t> second = Tone(1500, -5000, 7000);
  const SoundMixer::WaveHandle first_wave = Open("first.wav", first);
  const SoundMixer::WaveHandle second_wave = Open("second.wav", second);

  mixer_->Play(first_wave);
  mixer_->Play(second_wave);

  EXPECT_EQ(Sounding(PlayOut()), Joined(first, second));
}

TEST_F(SoundMixerTest, EveryOpeningIsAWaveOfItsOwn) {
  const std::vector<int16_t> tone = Tone(800, 300, -300);
  const fs::path file = Wave("tone.wav", tone);
  const SoundMixer::WaveHandle freed = mixer_->OpenWave(file);
  const SoundMixer::WaveHandle kept = mixer_->OpenWave(file);
  EXPECT_NE(freed, 0u);
  EXPECT_NE(kept, freed);

  mixer_->Free(freed);
  mixer_->Play(kept);

  EXPECT_EQ(Sounding(PlayOut()), tone);
}

// The heap the process has in use, mapped blocks included.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// A press of every button plays a long sound, as the game's PlayWave does:
// open the file, give the last handle up, play. The plays share the file's
// one copy, and the queue holds at most 30 s behind the sound that plays, the
// oldest waiting plays dropped first.
TEST_F(SoundMixerTest, PlaysOfOneFileShareItsSamplesAndTheQueueHoldsThirtySeconds) {
  constexpr int kTenSeconds = 10 * SoundMixer::kOutputRate;
  const std::vector<int16_t> first = Tone(kTenSeconds, 1000, -1000);
  const std::vector<int16_t> later = Tone(kTenSeconds, 3000, -3000);
  mixer_->Play(Open("first.wav", first));
  const fs::path file = Wave("later.wav", later);
  const std::size_t file_bytes = later.size() * sizeof(int16_t);
  const std::size_t before = HeapInUse();
  SoundMixer::WaveHandle previous = 0;
  for (int press = 0; press < 40; ++press) {
    const SoundMixer::WaveHandle wave = mixer_->OpenWave(file);
    if (previous != 0) mixer_->Release(previous);
    previous = wave;
    mixer_->Play(wave);
  }
  EXPECT_LT(HeapInUse() - before, 2 * file_bytes) << "each play holds a copy of its own";

  const std::vector<int16_t> sounding = Sounding(PlayOut());
  ASSERT_EQ(sounding.size(), 4 * first.size()) << "the sound that played and 30 s behind it";
  EXPECT_TRUE(std::equal(first.begin(), first.end(), sounding.begin()));
  EXPECT_TRUE(std::equal(later.begin(), later.end(), sounding.end() - 3 * later.size()));
}

TEST_F(SoundMixerTest, FreeingThePlayingWaveLeavesTheNextWhole) {
  const std::vector<int16_t> freed = Tone(kLongFrames, 2000, -2000);
  const std::vector<int16_t> next = Tone(1000, -4000, 4000);
  const SoundMixer::WaveHandle freed_wave = Open("freed.wav", freed);
  const SoundMixer::WaveHandle next_wave = Open("next.wav", next);
  mixer_->Play(freed_wave);
  mixer_->Play(next_wave);

  mixer_->Free(freed_wave);

  // However far the freed wave got, what follows it is the next one, whole.
  ExpectCutShortThenWhole(Sounding(PlayOut()), freed, next);
}

TEST_F(SoundMixerTest, AReleasedWaveStillPlaysItsQueuedPlaysWhole) {
  const std::vector<int16_t> tone = Tone(kLongFrames, 600, -600);
  const SoundMixer::WaveHandle wave = Open("tone.wav", tone);
  mixer_->Play(wave);
  mixer_->Play(wave);

  mixer_->Release(wave);

  EXPECT_EQ(Sounding(PlayOut()), Joined(tone, tone));
}

TEST_F(SoundMixerTest, MutingStopsWhatPlaysAndLeavesOutThePlaysUntilUnmuted) {
  const std::vector<int16_t> stopped = Tone(kLongFrames, 2500, -2500);
  const std::vector<int16_t> after = Tone(900, -3000, 3000);
  const SoundMixer::WaveHandle stopped_wave = Open("stopped.wav", stopped);
  const SoundMixer::WaveHandle after_wave = Open("after.wav", after);
  mixer_->Play(stopped_wave);
  mixer_->Play(stopped_wave);
  ASSERT_TRUE(mixer_->Audible());

  mixer_->SetMuted(true);

  EXPECT_TRUE(mixer_->Muted());
  EXPECT_FALSE(mixer_->Audible());
  EXPECT_TRUE(mixer_->Idle()) << "the playing wave and the one queued behind it are gone";
  mixer_->Play(stopped_wave);
  EXPECT_TRUE(mixer_->Idle()) << "a play while muted is left out";
  EXPECT_THROW(mixer_->Play(0), SoundError) << "a bad handle is refused all the same";

  mixer_->SetMuted(false);
  mixer_->Play(after_wave);

  // However far the stopped wave got, the next thing heard is the wave
  // played after the mute, whole.
  ExpectCutShortThenWhole(Sounding(PlayOut()), stopped, after);
}

TEST_F(SoundMixerTest, TheVolumeScalesWhatComesOut) {
  EXPECT_EQ(mixer_->Volume(), 100);
  mixer_->SetVolume(25);
  EXPECT_EQ(mixer_->Volume(), 25);

  mixer_->Play(Open("level.wav", std::vector<int16_t>(2 * 700, 16384)));

  EXPECT_EQ(Sounding(PlayOut()), std::vector<int16_t>(2 * 700, 4096));
}

class ClosingDeviceTest : public SoundMixerTest {
 protected:
  ClosingDeviceTest() : SoundMixerTest(std::chrono::milliseconds(0), /*held=*/false) {}
};

// Silence wakes no audio thread: once channel 0 has run dry the device
// closes, and the next Play opens it again and is heard whole.
TEST_F(ClosingDeviceTest, TheDeviceClosesWhenSilentAndOpensAgainForTheNextPlay) {
  const std::vector<int16_t> first = Tone(3000, 800, -800);
  const std::vector<int16_t> second = Tone(kLongFrames, -900, 900);
  const SoundMixer::WaveHandle first_wave = Open("first.wav", first);
  const SoundMixer::WaveHandle second_wave = Open("second.wav", second);
  mixer_->Play(first_wave);
  WaitFor([this] { return mixer_->Idle() && !mixer_->DeviceOpen(); },
          "closed the device after the sound");
  // Held, the second wave cannot run dry and close the device again before
  // the test looks.
  output_.Hold();

  mixer_->Play(second_wave);

  EXPECT_TRUE(mixer_->DeviceOpen());
  // Each wave whole, with the silence of the closed device between.
  const std::vector<int16_t> sounding = Sounding(PlayOut());
  ASSERT_GE(sounding.size(), first.size() + second.size());
  EXPECT_EQ(std::vector<int16_t>(sounding.begin(), sounding.begin() + std::ssize(first)), first);
  EXPECT_EQ(std::vector<int16_t>(sounding.end() - std::ssize(second), sounding.end()), second);
  EXPECT_TRUE(std::all_of(sounding.begin() + std::ssize(first), sounding.end() - std::ssize(second),
                          [](int16_t s) { return s == 0; }));
}

// The silence before the device closes counts from the end of the last
// sound, not from the first time channel 0 ran dry: a sound that plays
// meanwhile starts it over. (Taken on SDL's dummy driver, which plays at the
// device's pace: nothing here is checked but when the device closes, and it
// can only close later than the test sees.)
TEST(ClosingAfterSilence, TheSilenceCountsFromTheEndOfTheLastSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const testing::TempFolder folder;
  const fs::path file = folder.Root() / "short.wav";
  WriteWave(file, WaveFormat{}, SixteenBit(Tone(100, 10, -10)));
  constexpr std::chrono::milliseconds kSilence(400);
  // Silent from the start: the first span of silence begins here.
  SoundMixer mixer(SoundMixer::Output::kDevice, kSilence);
  const SoundMixer::WaveHandle wave = mixer.OpenWave(file);
  std::this_thread::sleep_for(kSilence / 2);

  const auto played = std::chrono::steady_clock::now();
  mixer.Play(wave);
  for (int waited = 0; mixer.DeviceOpen() && waited < 20000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  EXPECT_FALSE(mixer.DeviceOpen()) << "never closed the device";
  EXPECT_GE(std::chrono::steady_clock::now() - played, kSilence)
      << "closed before the silence after the sound lasted";
}

// Start-up opens its waves before the output starts: they wait, silent, and
// once the output has started they play on it as any other.
TEST_F(SoundMixerTest, WavesOpenedBeforeTheOutputStartsPlayOnIt) {
  ReplaceMixer(SoundMixer::Output::kNone);
  const std::vector<int16_t> tone = Tone(1200, 400, -400);
  const SoundMixer::WaveHandle wave = Open("early.wav", tone);
  mixer_->Play(wave);
  EXPECT_TRUE(mixer_->Idle()) << "a play before the output started is left out";
  EXPECT_FALSE(mixer_->Audible());

  mixer_->StartOutput();
  mixer_->StartOutput();

  EXPECT_TRUE(mixer_->Audible());
  EXPECT_TRUE(mixer_->DeviceOpen());
  mixer_->Play(wave);
  EXPECT_EQ(Sounding(PlayOut()), tone);
}

TEST_F(SoundMixerTest, RefusesHandlesThatHoldNoWave) {
  const SoundMixer::WaveHandle freed = Open("freed.wav", Tone(10, 1, 1));
  const SoundMixer::WaveHandle released = Open("released.wav", Tone(10, 1, 1));
  mixer_->Free(freed);
  mixer_->Release(released);

  EXPECT_THROW(mixer_->Free(0), SoundError);
  EXPECT_THROW(mixer_->Play(0), SoundError);
  EXPECT_THROW(mixer_->Release(0), SoundError);
  for (const SoundMixer::WaveHandle gone : {freed, released}) {
    EXPECT_THROW(mixer_->Play(gone), SoundError) << gone;
    EXPECT_THROW(mixer_->Free(gone), SoundError) << gone;
    EXPECT_THROW(mixer_->Release(gone), SoundError) << gone;
  }
}

TEST_F(SoundMixerTest, ChunksBeforeTheSamplesAndBytesAfterTheRiffAreNoPartOfTheSound) {
  const std::vector<int16_t> tone = Tone(300, 700, -700);
  // An odd-sized chunk is followed by its pad byte; bytes after the RIFF
  // chunk (left by some editors) are no chunk of it.
  const std::string bytes =
      WaveBytes(WaveFormat{}, SixteenBit(tone), Chunk("LIST", "INFOx")) + "junk";
  const fs::path file = folder_.Root() / "chunks.wav";
  std::ofstream(file, std::ios::binary) << bytes;

  mixer_->Play(mixer_->OpenWave(file));

  EXPECT_EQ(Sounding(PlayOut()), tone);
}

struct ConversionRow {
  const char* name;
  WaveFormat format;
  std::string data;
  std::size_t frames;  // in the output format
  bool resampled;
};

class ConversionTest : public SoundMixerTest,
                       public ::testing::WithParamInterface<ConversionRow> {};

// A steady level of 16384 in every format, so that a converted wave can be
// checked sample for sample where no resampling is involved.
TEST_P(ConversionTest, ConvertsTheWholeWaveToTheOutputFormat) {
  const ConversionRow& row = GetParam();
  const fs::path file = folder_.Root() / "wave.wav";
  WriteWave(file, row.format, row.data);

  mixer_->Play(mixer_->OpenWave(file));

  const std::vector<int16_t> sounding = Sounding(PlayOut());
  if (row.resampled) {
    // The resampler rings at the two ends, but drops no frame.
    EXPECT_EQ(sounding.size(), row.frames * kStereo);
  } else {
    EXPECT_EQ(sounding, std::vector<int16_t>(row.frames * kStereo, int16_t{16384}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ConversionTest,
    ::testing::Values(
        ConversionRow{
            "Unsigned8BitMono", {.channels = 1, .bits = 8}, std::string(700, '\xC0'), 700, false},
        ConversionRow{"Signed16BitMono",
                      {.channels = 1},
                      SixteenBit(std::vector<int16_t>(900, 16384)),
                      900,
                      false},
        ConversionRow{"Stereo22050Hz",
                      {.rate = 22050},
                      SixteenBit(std::vector<int16_t>(2 * 4000, 16384)),
                      8000,
                      true},
        ConversionRow{"Mono8000Hz",
                      {.rate = 8000, .channels = 1, .bits = 8},
                      std::string(3001, '\xC0'),
                      16543,
                      true},
        ConversionRow{"TwentyFourBitMono",
                      {.channels = 1, .bits = 24},
                      Repeated(std::string("\x00\x00\x40", 3), 500),
                      500,
                      false},
        ConversionRow{"ThirtyTwoBitStereo",
                      {.bits = 32},
                      Repeated(std::string("\x00\x00\x00\x40", 4), 2 * 300),
                      300,
                      false},
        ConversionRow{"ExtensibleSixteenBitStereo",
                      {.extensible = true},
                      SixteenBit(std::vector<int16_t>(2 * 600, 16384)),
                      600,
                      false}),
    NamedAfterTheRow());

// What SDL makes of a whole wave at once, as the mixer hands it on: resampled
// in float at the wave's own channel count, rounded to the nearest 16-bit
// sample, and a mono sample sent to both sides.
std::vector<int16_t> ConvertedWhole(const WaveFormat& format, SDL_AudioFormat sdl_format,
                                    std::string data) {
  SDL_AudioCVT cvt;
  const Uint8 channels = static_cast<Uint8>(format.channels);
  EXPECT_GE(SDL_BuildAudioCVT(&cvt, sdl_format, channels, format.rate, AUDIO_F32SYS, channels,
                              SoundMixer::kOutputRate),
            0);
  std::vector<float> buffer((data.size() * static_cast<std::size_t>(cvt.len_mult) + 3) / 4);
  std::memcpy(buffer.data(), data.data(), data.size());
  cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
  cvt.len = static_cast<int>(data.size());
  EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
  std::vector<int16_t> stereo;
  const std::size_t samples =
      static_cast<std::size_t>(cvt.len_cvt) / sizeof(float) / channels * channels;
  for (std::size_t at = 0; at < samples; ++at) {
    const auto sample =
        static_cast<int16_t>(std::nearbyint(std::clamp(buffer[at], -1.0f, 1.0f) * 32767.0f));
    stereo.insert(stereo.end(), static_cast<std::size_t>(kStereo / format.channels), sample);
  }
  return stereo;
}

struct ResamplingRow {
  const char* name;
  WaveFormat format;
  SDL_AudioFormat sdl_format;
};

class ResamplingTest : public SoundMixerTest,
                       public ::testing::WithParamInterface<ResamplingRow> {};

// The mixer converts a long wave a piece at a time; what comes out is what a
// conversion of the whole wave gives, sample for sample, also across the
// cuts between the pieces. The wave is a sawtooth of a few hundred hertz,
// which the resampler's filter does not leave as it is.
TEST_P(ResamplingTest, ALongWaveComesOutAsSdlConvertsItWhole) {
  const ResamplingRow& row = GetParam();
  const int bytes = row.format.bits / 8;
  std::string data;
  for (int frame = 0; frame < 10'007; ++frame) {
    for (int channel = 0; channel < row.format.channels; ++channel) {
      const int level = ((frame * 37 + channel * 11) % 200 - 100) * 200;  // -20000 to 19800
      const auto sample = bytes == 1 ? static_cast<uint32_t>(level / 256 + 128)
                                     : static_cast<uint32_t>(level) << (8 * (bytes - 2));
      PutLittleEndian(data, sample, bytes);
    }
  }
  const fs::path file = folder_.Root() / "long.wav";
  WriteWave(file, row.format, data);
  std::string sdl_data = data;
  if (bytes == 3) {
    sdl_data.clear();
    for (std::size_t at = 0; at < data.size(); at += 3) sdl_data += '\0' + data.substr(at, 3);
  }

  mixer_->Play(mixer_->OpenWave(file));

  const std::vector<int16_t> sounding = Sounding(PlayOut());
  const std::vector<int16_t> whole = Sounding(ConvertedWhole(row.format, row.sdl_format, sdl_data));
  ASSERT_EQ(sounding.size(), whole.size());
  EXPECT_TRUE(sounding == whole)
      << "the first difference at sample "
      << std::mismatch(sounding.begin(), sounding.end(), whole.begin()).first - sounding.begin();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ResamplingTest,
    ::testing::Values(
        ResamplingRow{"Mono22050HzAsTheGamesSounds", {.rate = 22050, .channels = 1}, AUDIO_S16LSB},
        ResamplingRow{"Stereo48000Hz", {.rate = 48000}, AUDIO_S16LSB},
        ResamplingRow{"EightBitMono8000Hz", {.rate = 8000, .channels = 1, .bits = 8}, AUDIO_U8},
        ResamplingRow{"TwentyFourBitStereo11025Hz", {.rate = 11025, .bits = 24}, AUDIO_S32LSB},
        ResamplingRow{"Mono44100Hz", {.channels = 1}, AUDIO_S16LSB}),
    NamedAfterTheRow());

// A short wave as the game's own sounds are: 16-bit mono.
std::string GoodWave() {
  return WaveBytes({.rate = 22050, .channels = 1}, SixteenBit(std::vector<int16_t>(400, 12000)));
}

fs::path WriteBytesAs(const fs::path& folder, const std::string& bytes) {
  std::ofstream(folder / "damaged.wav", std::ios::binary) << bytes;
  return folder / "damaged.wav";
}

struct BadFileRow {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;
};

class BadFileTest : public SoundMixerTest, public ::testing::WithParamInterface<BadFileRow> {};

TEST_P(BadFileTest, OpeningThrowsAndTheMixerGoesOn) {
  const fs::path file = GetParam().make(folder_.Root());

  try {
    mixer_->OpenWave(file);
    ADD_FAILURE() << "opened " << file;
  } catch (const SoundError& error) {
    EXPECT_STRNE(error.what(), "");
  }
  // The mixer goes on as before.
  const std::vector<int16_t> tone = Tone(100, 50, -50);
  mixer_->Play(Open("good.wav", tone));
  EXPECT_EQ(Sounding(PlayOut()), tone);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFileRow{"Missing", [](const fs::path& folder) { return folder / "missing.wav"; }},
        BadFileRow{"UnderAMissingFolder",
                   [](const fs::path& folder) { return folder / "missing" / "1.wav"; }},
        BadFileRow{"AFolderInItsPlace",
                   [](const fs::path& folder) {
                     fs::create_directory(folder / "folder.wav");
                     return folder / "folder.wav";
                   }},
        BadFileRow{"Empty",
                   [](const fs::path& folder) {
                     std::ofstream(folder / "empty.wav");
                     return folder / "empty.wav";
                   }},
        BadFileRow{"NotAWave",
                   [](const fs::path& folder) {
                     std::ofstream(folder / "text.wav") << "not a sound at all, only some text";
                     return folder / "text.wav";
                   }},
        BadFileRow{"CompressedSamples",
                   [](const fs::path& folder) {
                     WriteWave(folder / "mp3.wav", {.tag = 0x55}, std::string(400, '\x11'));
                     return folder / "mp3.wav";
                   }},
        // Damaged files: each would play what lies past its end,
        // or samples read in the wrong shape.
        BadFileRow{"CutShort",
                   [](const fs::path& folder) {
                     const std::string whole = GoodWave();
                     return WriteBytesAs(folder, whole.substr(0, whole.size() - 301));
                   }},
        BadFileRow{"CutShortWithItsRiffSizeMended",
                   [](const fs::path& folder) {
                     std::string cut = GoodWave().substr(0, 44 + 99);
                     cut.replace(4, 4, std::string("\x87\x00\x00\x00", 4));  // 44 + 99 - 8
                     return WriteBytesAs(folder, cut);
                   }},
        BadFileRow{"RiffSizePromisesMore",
                   [](const fs::path& folder) {
                     std::string bytes = GoodWave();
                     bytes[6] = '\x10';
                     return WriteBytesAs(folder, bytes);
                   }},
        BadFileRow{"SamplesEndInsideAFrame",
                   [](const fs::path& folder) {
                     return WriteBytesAs(folder,
                                         WaveBytes({.channels = 1}, std::string(41, '\x20')));
                   }},
        BadFileRow{"FrameSizeOfAnotherFormat",
                   [](const fs::path& folder) {
                     std::string bytes = GoodWave();
                     bytes[32] = '\x04';  // the block alignment of 16-bit stereo
                     return WriteBytesAs(folder, bytes);
                   }},
        BadFileRow{"SamplesBeforeTheirFormat",
                   [](const fs::path& folder) {
                     std::string body = Chunk("data", std::string(8, '\x20'));
                     body += GoodWave().substr(12, 24);
                     std::string bytes = "RIFF";
                     PutLittleEndian(bytes, static_cast<uint32_t>(4 + body.size()), 4);
                     return WriteBytesAs(folder, bytes + "WAVE" + body);
                   }},
        BadFileRow{"SixChannels",
                   [](const fs::path& folder) {
                     return WriteBytesAs(folder,
                                         WaveBytes({.channels = 6}, std::string(120, '\x20')));
                   }},
        BadFileRow{"TwelveBitSamples",
                   [](const fs::path& folder) {
                     return WriteBytesAs(
                         folder, WaveBytes({.channels = 1, .bits = 12}, std::string(120, '\x20')));
                   }},
        BadFileRow{"FloatSamples",
                   [](const fs::path& folder) {
                     return WriteBytesAs(
                         folder, WaveBytes({.bits = 32, .tag = 3}, std::string(80, '\x20')));
                   }}),
    NamedAfterTheRow());

// The peak of the memory this process has taken so far, in bytes.
long PeakMemoryBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}

// A valid sound at the lowest rate the mixer takes is small on disk, but the
// memory a converted sound takes follows its length: a sound longer than a
// minute is refused before it takes any, and one of a minute plays whole.
TEST_F(SoundMixerTest, ASoundLongerThanAMinuteIsRefusedBeforeItTakesMemory) {
  const WaveFormat slow{.rate = 1000, .channels = 1, .bits = 8};
  const fs::path long_file = folder_.Root() / "long.wav";
  WriteWave(long_file, slow, std::string(5'000'000, '\xC0'));  // 83 minutes
  const long before = PeakMemoryBytes();

  EXPECT_THROW(mixer_->OpenWave(long_file), SoundError);

  EXPECT_LT(PeakMemoryBytes() - before, 64L << 20)
      << "converting the sound took the memory it would hold";
  const fs::path minute_file = folder_.Root() / "minute.wav";
  WriteWave(minute_file, slow, std::string(60'000, '\xC0'));
  mixer_->Play(mixer_->OpenWave(minute_file));
  EXPECT_EQ(Sounding(PlayOut()).size(), std::size_t{60} * SoundMixer::kOutputRate * kStereo);
}

// A wave is held as its file has it until it is played: sixteen openings of
// a sound of nearly a minute at 1000 Hz take about a megabyte, where in the
// output format they would take over 80.
TEST_F(SoundMixerTest, AnOpenedWaveTakesTheMemoryOfItsFileUntilItIsPlayed) {
  const fs::path file = folder_.Root() / "slow.wav";
  WriteWave(file, {.rate = 1000, .channels = 1, .bits = 8}, std::string(59'000, '\xC0'));
  const long before = PeakMemoryBytes();

  std::vector<SoundMixer::WaveHandle> waves;
  for (int opening = 0; opening < 16; ++opening) waves.push_back(mixer_->OpenWave(file));

  EXPECT_LT(PeakMemoryBytes() - before, 24L << 20)
      << "the openings were converted to the output format";
  mixer_->Play(waves.back());
  EXPECT_EQ(Sounding(PlayOut()).size(), std::size_t{59} * SoundMixer::kOutputRate * kStereo);
}

struct NoOutputRow {
  const char* name;
  const char* driver;
  const char* output;  // below the temporary folder
};

class NoOutputTest : public ::testing::TestWithParam<NoOutputRow> {};

TEST_P(NoOutputTest, StartingThrowsWithSdlsText) {
  const testing::TempFolder folder;
  UseDiskOutput(folder.Root() / GetParam().output);
  setenv("SDL_AUDIODRIVER", GetParam().driver, 1);

  try {
    SoundMixer mixer;
    ADD_FAILURE() << "the mixer started";
  } catch (const SoundError& error) {
    EXPECT_STRNE(error.what(), "");
  }
  // Started later, the output fails the same way and the mixer plays on
  // silent.
  SoundMixer mixer(SoundMixer::Output::kNone);
  EXPECT_THROW(mixer.StartOutput(), SoundError);
  EXPECT_FALSE(mixer.Audible());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL audio was left started";
  const fs::path file = folder.Root() / "tone.wav";
  WriteWave(file, WaveFormat{}, SixteenBit(Tone(100, 10, -10)));
  mixer.Play(mixer.OpenWave(file));
  EXPECT_TRUE(mixer.Idle());
}

// A game that plays silent: no driver is asked for, so even one that does not
// exist is no error, and nothing is ever queued.
TEST(SilentMixer, OpensNoDeviceAndPlaysNothing) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const testing::TempFolder folder;
  const fs::path file = folder.Root() / "tone.wav";
  WriteWave(file, WaveFormat{}, SixteenBit(Tone(100, 10, -10)));

  SoundMixer mixer(SoundMixer::Output::kNone);

  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL audio was started";
  EXPECT_FALSE(mixer.Audible());
  const SoundMixer::WaveHandle wave = mixer.OpenWave(file);
  mixer.Play(wave);
  EXPECT_TRUE(mixer.Idle());
  EXPECT_THROW(mixer.Play(0), SoundError);
  mixer.SetMuted(true);
  mixer.SetMuted(false);
  EXPECT_FALSE(mixer.Audible()) << "unmuting gives a silent mixer no output";
  mixer.SetVolume(40);
  EXPECT_EQ(mixer.Volume(), 40);
  mixer.Release(wave);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, NoOutputTest,
    ::testing::Values(NoOutputRow{"UnknownDriver", "no-such-driver", "output.raw"},
                      NoOutputRow{"DiskOutputThatCannotBeCreated", "disk", "missing/output.raw"}),
    NamedAfterTheRow());

}  // namespace
}  // namespace pelun3
