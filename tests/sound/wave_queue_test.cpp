// Channel 0 without a device: queued waves follow one another sample for
// sample, and freeing a wave takes it out of the queue or stops it.
#include "sound/wave_queue.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

using Wave = std::shared_ptr<const WaveSamples>;

Wave MakeWave(std::vector<int16_t> samples, int channels = 2) {
  return std::make_shared<const WaveSamples>(WaveSamples{channels, std::move(samples)});
}

// What the output is handed of the wave: its stereo samples, or each sample
// of a mono one on both sides.
std::vector<int16_t> Heard(const Wave& wave) {
  std::vector<int16_t> heard;
  for (const int16_t sample : wave->samples) {
    heard.insert(heard.end(), wave->channels == 1 ? 2 : 1, sample);
  }
  return heard;
}

// Mixes `count` samples in buffers of `buffer_size`; the buffers start out
// full of noise so that a gap of unwritten silence would show.
std::vector<int16_t> MixSamples(WaveQueue& queue, std::size_t count, std::size_t buffer_size) {
  std::vector<int16_t> mixed;
  while (mixed.size() < count) {
    std::vector<int16_t> buffer(std::min(buffer_size, count - mixed.size()), int16_t{-777});
    queue.Mix(buffer);
    mixed.insert(mixed.end(), buffer.begin(), buffer.end());
  }
  return mixed;
}

std::vector<int16_t> MixSamples(WaveQueue& queue, std::size_t count) {
  return MixSamples(queue, count, count);
}

const Wave kFirst = MakeWave({11, 12, 13, 14, 15, 16});
const Wave kSecond = MakeWave({-21, -22, -23, -24});
const Wave kThird = MakeWave({31, 32});

const Wave kEmpty = MakeWave({});
const Wave kMono = MakeWave({41, -42, 43}, 1);

struct QueueRow {
  const char* name;
  std::vector<Wave> waves;
};

class QueuedWavesTest : public ::testing::TestWithParam<QueueRow> {};

// Whatever the buffer size, and so wherever a buffer ends against the end of
// a wave, the waves come out back to back and then silence.
TEST_P(QueuedWavesTest, FollowOneAnotherSampleForSample) {
  std::vector<int16_t> expected;
  for (const Wave& wave : GetParam().waves) {
    const std::vector<int16_t> heard = Heard(wave);
    expected.insert(expected.end(), heard.begin(), heard.end());
  }
  expected.resize(expected.size() + 4, int16_t{0});

  for (const std::size_t buffer_size : {1, 2, 3, 4, 6, 7, 64}) {
    WaveQueue queue;
    for (const Wave& wave : GetParam().waves) {
      queue.Push(wave);
    }
    EXPECT_EQ(MixSamples(queue, expected.size(), buffer_size), expected)
        << "buffers of " << buffer_size;
    EXPECT_TRUE(queue.Idle());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Queues, QueuedWavesTest,
    ::testing::Values(QueueRow{"TheSecondStartsOnTheSampleTheFirstEnds", {kFirst, kSecond}},
                      QueueRow{"AWaveQueuedTwicePlaysTwice", {kThird, kThird}},
                      QueueRow{"AnEmptyWaveLeavesNoGap", {kThird, kEmpty, kSecond}},
                      QueueRow{"AMonoWaveSoundsAlikeOnBothSides", {kThird, kMono, kMono, kSecond}},
                      QueueRow{"NothingQueuedIsSilence", {}}),
    [](const ::testing::TestParamInfo<QueueRow>& row) { return std::string(row.param.name); });

TEST(WaveQueueTest, AWaveQueuedWhileIdleStartsWithTheNextBuffer) {
  WaveQueue queue;
  MixSamples(queue, 4);
  queue.Push(kThird);

  EXPECT_FALSE(queue.Idle());
  EXPECT_EQ(MixSamples(queue, 3), (std::vector<int16_t>{31, 32, 0}));
}

TEST(WaveQueueTest, RemovingAQueuedWaveTakesEveryOccurrenceOut) {
  WaveQueue queue;
  queue.Push(kFirst);
  queue.Push(kSecond);
  queue.Push(kThird);
  queue.Push(kSecond);
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{11, 12}));

  queue.Remove(kSecond);

  EXPECT_EQ(MixSamples(queue, 7), (std::vector<int16_t>{13, 14, 15, 16, 31, 32, 0}));
}

TEST(WaveQueueTest, RemovingThePlayingWaveStopsItAndTheNextStartsFromItsFirstSample) {
  WaveQueue queue;
  queue.Push(kFirst);
  queue.Push(kSecond);
  EXPECT_EQ(MixSamples(queue, 3), (std::vector<int16_t>{11, 12, 13}));

  queue.Remove(kFirst);

  EXPECT_EQ(MixSamples(queue, 5), (std::vector<int16_t>{-21, -22, -23, -24, 0}));
}

TEST(WaveQueueTest, RemovingTheLastWaveFallsSilent) {
  WaveQueue queue;
  queue.Push(kFirst);
  MixSamples(queue, 3);

  queue.Remove(kFirst);

  EXPECT_TRUE(queue.Idle());
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{0, 0}));
}

TEST(WaveQueueTest, RemovingAWaveThatIsNotQueuedLeavesThePlayingOneWhereItWas) {
  WaveQueue queue;
  queue.Push(kFirst);
  MixSamples(queue, 2);

  queue.Remove(kSecond);

  EXPECT_EQ(MixSamples(queue, 4), (std::vector<int16_t>{13, 14, 15, 16}));
}

TEST(WaveQueueTest, AWaveQueuedAgainAfterItWasStoppedStartsFromTheBeginning) {
  WaveQueue queue;
  queue.Push(kFirst);
  MixSamples(queue, 4);
  queue.Remove(kFirst);

  queue.Push(kFirst);

  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{11, 12}));
}

TEST(WaveQueueTest, ReleasesAWaveOnceItHasPlayed) {
  WaveQueue queue;
  Wave wave = MakeWave({1, 2});
  const std::weak_ptr<const WaveSamples> watcher = wave;
  queue.Push(std::move(wave));

  MixSamples(queue, 1);
  EXPECT_FALSE(watcher.expired());
  MixSamples(queue, 1);
  EXPECT_TRUE(watcher.expired());
}

// A play that would make more wait than the queue keeps drops the oldest
// waiting waves; the one playing plays on where it was.
TEST(WaveQueueTest, KeepingTheWaitingWithinABoundDropsTheOldestWaitingWaves) {
  WaveQueue queue;
  queue.Push(kFirst);   // 3 frames, playing
  queue.Push(kSecond);  // 2 frames
  queue.Push(kThird);   // 1 frame
  queue.Push(kMono);    // 3 frames
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{11, 12}));
  queue.KeepWaitingWithin(4);
  EXPECT_EQ(MixSamples(queue, 12),
            (std::vector<int16_t>{13, 14, 15, 16, 31, 32, 41, 41, -42, -42, 43, 43}));
  EXPECT_TRUE(queue.Idle());

  queue.Push(kFirst);
  queue.Push(kSecond);
  queue.KeepWaitingWithin(0);
  EXPECT_EQ(MixSamples(queue, 8), (std::vector<int16_t>{11, 12, 13, 14, 15, 16, 0, 0}))
      << "nothing waits, and the playing wave is never dropped";
}

TEST(WaveQueueTest, ClearingStopsThePlayingWaveAndDropsTheQueuedOnes) {
  WaveQueue queue;
  queue.Push(kFirst);
  queue.Push(kSecond);
  MixSamples(queue, 2);

  queue.Clear();

  EXPECT_TRUE(queue.Idle());
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{0, 0}));
  queue.Push(kFirst);
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{11, 12}))
      << "a wave played after starts at its first sample";
}

// The volume scales every sample toward silence, from the loudest to the
// quietest, and takes effect from the next buffer on, in the middle of a wave.
TEST(WaveQueueTest, TheVolumeScalesEverySampleFromTheNextBufferOn) {
  const Wave loud = MakeWave({32767, -32768, 1000, -1000, 99, -99, 32767, -32768});
  const struct {
    int percent;
    int volume;  // as kept
    std::vector<int16_t> second_half;
  } rows[] = {
      {100, 100, {99, -99, 32767, -32768}},
      {50, 50, {49, -49, 16383, -16384}},
      {1, 1, {0, 0, 327, -327}},
      {0, 0, {0, 0, 0, 0}},
      {-5, 0, {0, 0, 0, 0}},
      {250, 100, {99, -99, 32767, -32768}},
  };
  for (const auto& row : rows) {
    WaveQueue queue;
    queue.Push(loud);
    EXPECT_EQ(MixSamples(queue, 4), (std::vector<int16_t>{32767, -32768, 1000, -1000}));

    queue.SetVolume(row.percent);

    EXPECT_EQ(queue.Volume(), row.volume) << row.percent;
    std::vector<int16_t> expected = row.second_half;
    expected.push_back(0);
    EXPECT_EQ(MixSamples(queue, 5), expected) << row.percent << " %";
  }
}

// A wave in pieces that hands out the pieces it is given, one per call, and
// counts the calls.
class ScriptedPieces final : public WavePieces {
 public:
  ScriptedPieces(std::vector<std::vector<int16_t>> pieces, int channels = 2)
      : pieces_(std::move(pieces)), channels_(channels) {}

  int Channels() const override { return channels_; }
  std::span<const int16_t> NextPiece() override {
    ++asked_;
    if (asked_ > pieces_.size()) return {};
    return pieces_[asked_ - 1];
  }

  // What the output is handed of all the pieces.
  std::vector<int16_t> Heard() const {
    std::vector<int16_t> heard;
    for (const std::vector<int16_t>& piece : pieces_) {
      const std::vector<int16_t> samples = ::pelun3::Heard(MakeWave(piece, channels_));
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  }
  std::size_t Asked() const { return asked_; }

 private:
  std::vector<std::vector<int16_t>> pieces_;
  int channels_;
  std::size_t asked_ = 0;
};

// Wherever a buffer ends against the end of a piece, the pieces of a wave
// come out back to back, with the waves around it.
TEST(WaveQueueTest, AWaveInPiecesComesOutSampleForSampleAcrossItsCuts) {
  for (const std::size_t buffer_size : {1, 2, 3, 4, 5, 6, 7, 64}) {
    const auto stereo = std::make_shared<ScriptedPieces>(
        std::vector<std::vector<int16_t>>{{1, 2, 3, 4}, {5, 6}, {7, 8, 9, 10, 11, 12}});
    const auto mono =
        std::make_shared<ScriptedPieces>(std::vector<std::vector<int16_t>>{{51, 52, 53}, {54}}, 1);
    WaveQueue queue;
    queue.Push(kThird);
    queue.Push(stereo, 6);
    queue.Push(mono, 4);
    queue.Push(kSecond);
    std::vector<int16_t> expected = Heard(kThird);
    for (const std::vector<int16_t>& heard : {stereo->Heard(), mono->Heard(), Heard(kSecond)}) {
      expected.insert(expected.end(), heard.begin(), heard.end());
    }
    expected.resize(expected.size() + 4, int16_t{0});

    EXPECT_EQ(MixSamples(queue, expected.size(), buffer_size), expected)
        << "buffers of " << buffer_size;
    EXPECT_TRUE(queue.Idle());
  }
}

// The pieces are made on the audio thread, so the queue asks for a wave's
// first piece only when it reaches the wave, and for each next one only
// once the piece before has played.
TEST(WaveQueueTest, AsksForEachPieceOnlyWhenItIsToPlay) {
  const auto pieces =
      std::make_shared<ScriptedPieces>(std::vector<std::vector<int16_t>>{{1, 2, 3, 4}, {5, 6}});
  WaveQueue queue;
  queue.Push(kThird);
  queue.Push(pieces, 3);
  EXPECT_EQ(pieces->Asked(), 0u);

  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{31, 32}));
  EXPECT_EQ(pieces->Asked(), 0u) << "asked before the wave before it had ended";
  EXPECT_EQ(MixSamples(queue, 3), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(pieces->Asked(), 1u);
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{4, 5}));
  EXPECT_EQ(pieces->Asked(), 2u);
  EXPECT_FALSE(queue.Idle());
  EXPECT_EQ(MixSamples(queue, 2), (std::vector<int16_t>{6, 0}));
  EXPECT_EQ(pieces->Asked(), 3u) << "the end of the wave is known when its last piece has played";
  EXPECT_TRUE(queue.Idle());
}

TEST(WaveQueueTest, RemovingAPlayingWaveInPiecesStopsIt) {
  const auto pieces =
      std::make_shared<ScriptedPieces>(std::vector<std::vector<int16_t>>{{1, 2, 3, 4}, {5, 6}});
  WaveQueue queue;
  queue.Push(pieces, 3);
  queue.Push(kThird);
  EXPECT_EQ(MixSamples(queue, 3), (std::vector<int16_t>{1, 2, 3}));

  queue.Remove(pieces);

  EXPECT_EQ(MixSamples(queue, 3), (std::vector<int16_t>{31, 32, 0}));
  EXPECT_EQ(pieces->Asked(), 1u);
}

}  // namespace
}  // namespace pelun3
