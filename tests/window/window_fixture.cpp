/*
 * Gives the window tests a private game folder, one mixer for the process and a timer that answers
 * modal boxes. SetUp starts the catcher before either open method builds the form, so boxes raised
 * during construction are answered too. Both methods use the same folder and mixer but different
 * random sources.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <optional>

#include "support/test_seed.h"
#include "window/picture_area.h"
#include "window/qt_text.h"

namespace pelun3::testing {

namespace fs = std::filesystem;

GameFolder::GameFolder() {
  for (const char* sub : {"dat", "cg"}) {
    fs::copy(fs::path(PELUN3_GAME_DIR) / sub, Root() / sub, fs::copy_options::recursive);
  }
}

// An unset, non-numeric, zero or negative scale counts as 1; a scale of 3 turns 5000 into 15000.
int ScaledWait(int ms) {
  const int scale = qEnvironmentVariableIntValue("PELUN3_TIME_SCALE");
  return ms * (scale > 0 ? scale : 1);
}

namespace {

// The optional lets the mixer be destroyed and built again within one process, which a plain
// static could not do.
std::optional<SoundMixer>& ProcessMixer() {
  static std::optional<SoundMixer> mixer;
  return mixer;
}

}  // namespace

SoundMixer& TestMixer() {
  if (!ProcessMixer()) ProcessMixer().emplace();
  return *ProcessMixer();
}

void CloseTestMixer() { ProcessMixer().reset(); }

BoxCatcher::BoxCatcher(QMessageBox::StandardButton answer) : answer_(answer) {
  connect(&poll_, &QTimer::timeout, this, &BoxCatcher::CloseOpenBox);
  poll_.start(5);
}

// A modal box runs its own event loop, so the timer still fires while the code that opened it
// waits.
void BoxCatcher::CloseOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  bool window_visible = false;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("Form1") && w->isVisible()) window_visible = true;
  }
  // Recorded before the click, since the box may be gone once it is answered.
  boxes.push_back({box->windowTitle(), box->text(), box->icon(), window_visible});
  QAbstractButton* button = box->button(answer_);
  if (button) {
    button->click();
  } else {
    box->close();
  }
}

QString Shown(const std::string& sjis) { return ToQt(sjis); }

bool FlickerShowsTheTitle(TForm1& form) {
  // Blacking out first means any picture seen afterwards came from DrawTitle.
  form.BlackOutPicture();
  form.DrawTitle(0);
  return !form.findChild<PictureArea*>(QStringLiteral("cg"))->ShowsBlack();
}

void WindowTest::SetUp() { catcher = std::make_unique<BoxCatcher>(); }

void WindowTest::OpenWindow() {
  form = std::make_unique<TForm1>(GamePaths(folder.Path()), TestMixer(), WindowOptions{}, &random);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), ScaledWait(5000)));
}

void WindowTest::OpenRecordingWindow(std::function<void()> record_saved) {
  WindowOptions options;
  options.seed = TestSeed();
  options.record_saved = std::move(record_saved);
  form = std::make_unique<TForm1>(GamePaths(folder.Path()), TestMixer(), options);
  // The clock tells real time, but its wait returns at once.
  form->SetTypingClock({[] { return std::chrono::steady_clock::now(); },
                        [](std::chrono::steady_clock::time_point) {}});
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), ScaledWait(5000)));
}

void WindowTest::TearDown() {
  // The close would write ex.dat into the folder that is about to go.
  form.reset();
}

}  // namespace pelun3::testing
