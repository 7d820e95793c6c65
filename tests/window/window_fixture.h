// What the window tests share: a copy of the built game folder in a temporary
// folder, one sound mixer for the process, a catcher that closes modal boxes
// from a timer and remembers what they said, and the window on such a folder.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sound/sound_mixer.h"
#include "support/temp_game_folder.h"
#include "support/window_random.h"
#include "window/Unit1.h"

namespace pelun3::testing {

// A private game folder: dat/ and cg/ copied from the one the build made.
class GameFolder : public TempFolder {
 public:
  GameFolder();
  const std::filesystem::path& Path() const { return Root(); }
  std::filesystem::path Data(const std::string& file) const { return Root() / "dat" / file; }
  std::filesystem::path Picture(const std::string& file) const { return Root() / "cg" / file; }
};

inline std::string ReadBytes(const std::filesystem::path& file) { return TempFolder::Read(file); }
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  TempFolder::Write(file, bytes);
}

// The mixer of the test process, on SDL's dummy driver, made when first
// asked for.
SoundMixer& TestMixer();
// Ends the process's mixer, if there is one, and with it SDL's audio: the
// dummy driver opens one device at a time, so a test that opens a device of
// its own, or asks for another driver, calls this first. No window may use
// the mixer then; the next TestMixer() makes a new one.
void CloseTestMixer();

// Closes every modal message box as soon as it opens, pressing the button of
// `answer` (or the box's escape button when there is none), and remembers it.
class BoxCatcher : public QObject {
 public:
  struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool window_was_visible;  // whether the game window stood open meanwhile
  };

  explicit BoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
  std::vector<SeenBox> boxes;

 private:
  void CloseOpenBox();
  QTimer poll_;
  QMessageBox::StandardButton answer_;
};

// `ms` milliseconds of waiting on this build and machine: PELUN3_TIME_SCALE
// (1 by default) times as long, so the sanitizers' slower game waits longer
// instead of failing.
int ScaledWait(int ms);

// The Unicode text of a Shift_JIS game text, as a box shows it.
QString Shown(const std::string& sjis);

// Whether a tick of the title flicker that shows the title, after one that
// blacked the picture area out, shows anything but black: false when the
// title picture could not be loaded at start-up.
bool FlickerShowsTheTitle(TForm1& form);

// A window on its own game folder, built and shown, with no box opened by
// FormCreate left unseen. The game draws from the test's own seeded source,
// where a test scripts the draws it needs.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the window on the folder as it now is.
  void OpenWindow();
  // The same on the window's own random source (from the test's seed), as a
  // player's game, whose runs are kept as replays: a test's source is not one
  // a replay can start from. Its messages stand at once, so a whole run takes
  // moments; the typed display feeds nothing to the rules. `record_saved`
  // is told of every record the entry saves.
  void OpenRecordingWindow(std::function<void()> record_saved = {});

  template <class W = QWidget>
  W* Find(const char* name) const {
    return form->findChild<W*>(QLatin1String(name));
  }

  GameFolder folder;
  std::unique_ptr<BoxCatcher> catcher;
  WindowRandom random;
  std::unique_ptr<TForm1> form;
};

}  // namespace pelun3::testing
