// The screenshots of the documentation, taken from the real window: the
// title screen with its opening message, a turn whose message has been typed
// over its scene picture, and the open record entry with a name typed in. Only when
// PELUN3_SCREENSHOT_DIR names the folder to write them to (the e2e_screenshots build target sets it
// to docs/).
#include <QPixmap>

#include "e2e_fixture.h"

namespace pelun3::testing {
namespace {

using Screenshots = EndToEnd;

void Save(QWidget& window, const QString& folder, const char* file) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(file);
  ASSERT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
}

// The flicker stopped on the title picture in its first placement.
TEST_F(Screenshots, TheTitleScreen) {
  const QString folder_name = qEnvironmentVariable("PELUN3_SCREENSHOT_DIR");
  if (folder_name.isEmpty()) GTEST_SKIP() << "PELUN3_SCREENSHOT_DIR is not set";
  OpenWindow();
  form->SetTimer(Timer::Timer3, false);
  form->DrawTitle(0);
  Save(*form, folder_name, "title-screen.png");
  EXPECT_TRUE(answerer->boxes.empty());
}

TEST_F(Screenshots, ATurnAndTheRecordEntry) {
  const QString folder_name = qEnvironmentVariable("PELUN3_SCREENSHOT_DIR");
  if (folder_name.isEmpty()) GTEST_SKIP() << "PELUN3_SCREENSHOT_DIR is not set";
  WriteBestScore(-1);
  OpenWindow();
  Click("re");

  Click("bouken_b");
  ASSERT_NE(ShownPicture(), "start.bmp");
  ASSERT_FALSE(LabelText("moji_l").isEmpty());
  Save(*form, folder_name, "turn-screen.png");

  form->game().state.tmy.days_left = 0;
  ASSERT_TRUE(WaitForTheEndOfTheRun());
  ASSERT_TRUE(Find("entry_box")->isVisible());
  TypeName(QString::fromUtf8("ペルン"));
  Save(*form, folder_name, "record-entry.png");
  EXPECT_TRUE(answerer->boxes.empty());
}

}  // namespace
}  // namespace pelun3::testing
