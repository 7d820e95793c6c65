// The game's sound: a device is played on without a word, no usable device
// is told once and the game plays silent, --no-sound asks for no device at
// all, and a silent or muted game's PlayWave does nothing.
#include "app/sound_start.h"

#include <QAbstractButton>
#include <QTest>
#include <memory>
#include <optional>

#include "state/sjis.h"
#include "support/wave_bytes.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

// Names a sound driver that does not exist for the life of the object.
class MissingSoundDriver {
 public:
  MissingSoundDriver() : before_(qgetenv("SDL_AUDIODRIVER")) {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
  }
  ~MissingSoundDriver() { qputenv("SDL_AUDIODRIVER", before_); }
  MissingSoundDriver(const MissingSoundDriver&) = delete;
  MissingSoundDriver& operator=(const MissingSoundDriver&) = delete;

 private:
  QByteArray before_;
};

// Each test asks for a device of its own, so the process's mixer, which may
// hold the one device of SDL's dummy driver and keeps SDL's audio started
// with that driver, is ended first: the driver a test names is the one SDL
// tries.
class SoundStart : public ::testing::Test {
 protected:
  void SetUp() override { CloseTestMixer(); }
};

TEST_F(SoundStart, WithoutADeviceOneBoxTellsThatTheGamePlaysWithoutSound) {
  const MissingSoundDriver driver;
  const BoxCatcher catcher;

  SoundMixer mixer(SoundMixer::Output::kNone);
  StartSound(mixer, true, nullptr);

  EXPECT_FALSE(mixer.Audible());
  ASSERT_EQ(catcher.boxes.size(), 1u);
  const QString first_line = catcher.boxes[0].text.section(QLatin1Char('\n'), 0, 0);
  EXPECT_EQ(first_line, Shown(Sjis("音を鳴らす装置が使えないので、音なしで冒険を続けます。")));
  EXPECT_FALSE(catcher.boxes[0].text.contains(QLatin1String("SDL_AUDIODRIVER")))
      << "a player who starts the game from the menu cannot set a variable";
  EXPECT_EQ(catcher.boxes[0].title, Shown(Sjis("ペルン3")));
}

TEST_F(SoundStart, WithADeviceTheMixerPlaysOnItAndNoBoxIsShown) {
  const BoxCatcher catcher;
  SoundMixer mixer(SoundMixer::Output::kNone);

  StartSound(mixer, true, nullptr);

  EXPECT_TRUE(mixer.Audible());
  EXPECT_TRUE(mixer.DeviceOpen());
  QTest::qWait(20);
  EXPECT_TRUE(catcher.boxes.empty());
}

TEST_F(SoundStart, NoSoundAsksForNoDeviceAndShowsNoBox) {
  const MissingSoundDriver driver;
  const BoxCatcher catcher;

  SoundMixer mixer(SoundMixer::Output::kNone);
  StartSound(mixer, false, nullptr);

  EXPECT_FALSE(mixer.Audible());
  QTest::qWait(20);
  EXPECT_TRUE(catcher.boxes.empty());
}

class SilentGame : public WindowTest {};

// The process's own mixer muted for the life of the object. A second mixer
// with an output cannot stand beside it: SDL's dummy driver opens one device
// at a time, and the process's mixer holds it once any test has opened a
// window.
class MutedTestMixer {
 public:
  MutedTestMixer() { TestMixer().SetMuted(true); }
  ~MutedTestMixer() { TestMixer().SetMuted(false); }
  MutedTestMixer(const MutedTestMixer&) = delete;
  MutedTestMixer& operator=(const MutedTestMixer&) = delete;
};

// A game without output, or a muted one, plays a run as any other; its
// PlayWave loads and queues nothing, so cur_wave keeps the start-up's 1.wav.
TEST_F(SilentGame, PlayWaveDoesNothingAndTheGamePlaysOn) {
  SoundMixer without_output(SoundMixer::Output::kNone);
  const struct {
    const char* what;
    SoundMixer& mixer;
    bool muted;
  } rows[] = {
      {"without output", without_output, false},
      {"muted", TestMixer(), true},
  };
  for (const auto& row : rows) {
    std::optional<MutedTestMixer> muted;
    if (row.muted) muted.emplace();
    SoundMixer* const mixer = &row.mixer;
    ASSERT_FALSE(mixer->Audible()) << row.what;
    form = std::make_unique<TForm1>(folder.Path(), *mixer);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), ScaledWait(5000)));
    const SoundMixer::WaveHandle held = form->cur_wave();

    for (const char* wave : {"1.wav", "start.wav", "teki.wav"}) form->PlayWave(wave);
    Find<QAbstractButton>("re")->click();
    Find<QAbstractButton>("bouken_b")->click();

    EXPECT_EQ(form->cur_wave(), held) << row.what;
    EXPECT_TRUE(mixer->Idle()) << row.what;
    EXPECT_NE(form->Caption(Control::moji_l), Sjis("どうしますか？"))
        << row.what << ": the adventure went on";
    form.reset();
  }
  EXPECT_TRUE(catcher->boxes.empty());
}

}  // namespace
}  // namespace pelun3::testing
