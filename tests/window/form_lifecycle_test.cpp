// Start-up and shutdown: an error in FormCreate is shown before the window
// opens and the window opens all the same; closing writes the achievements,
// and a close that cannot write them is abandoned.
#include <QGroupBox>

#include "state/record_files.h"
#include "state/sjis.h"
#include "support/file_error_text.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

using FormLifecycle = WindowTest;

TEST_F(FormLifecycle, WithEveryFilePresentTheWindowOpensWithoutABox) {
  OpenWindow();
  EXPECT_TRUE(catcher->boxes.empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(form->cur_wave(), 0u) << "1.wav is loaded at start";
  EXPECT_TRUE(FlickerShowsTheTitle(*form));
}

TEST_F(FormLifecycle, AMissingRecordFileIsReportedBeforeTheWindowOpens) {
  fs::remove(folder.Data("my.dat"));
  OpenWindow();
  ASSERT_EQ(catcher->boxes.size(), 1u);
  const BoxCatcher::SeenBox& box = catcher->boxes.front();
  EXPECT_EQ(box.title, QString::fromUtf8("ペルン3"));
  // The Part's text, and the file on a second line.
  EXPECT_EQ(box.text, Shown(testing::FileErrorText("I/O ｴﾗｰ (2)", folder.Data("my.dat"))));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_FALSE(box.window_was_visible);
  EXPECT_TRUE(form->isVisible());
  // The load stopped before the panels were moved: they never come into view.
  EXPECT_EQ(Find("entry_box")->pos(), QPoint(0, 356));
  EXPECT_EQ(Find("listbox")->pos(), QPoint(524, 348));
  EXPECT_FALSE(FlickerShowsTheTitle(*form)) << "no title picture was loaded";
}

TEST_F(FormLifecycle, AMissingTitlePictureLeavesOnlyTheTitleOut) {
  fs::remove(folder.Picture("title.bmp"));
  fs::create_directory(folder.Picture("title.bmp"));
  OpenWindow();
  ASSERT_EQ(catcher->boxes.size(), 1u);
  EXPECT_EQ(catcher->boxes.front().text,
            Shown(Sjis("ﾌｧｲﾙ ") + folder.Picture("title.bmp").string() + Sjis(" は開けません.")));
  EXPECT_EQ(Find("entry_box")->pos(), QPoint(0, 0));
  EXPECT_FALSE(FlickerShowsTheTitle(*form));
}

TEST_F(FormLifecycle, ClosingWritesTheAchievementsEvenWithoutARun) {
  OpenWindow();
  form->game().state.tmy.achievements.fuwa_count = 7;
  fs::remove(folder.Data("ex.dat"));
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(folder.Data("ex.dat")),
            AchievementsFileBytes(form->game().state.tmy.achievements));
  EXPECT_TRUE(catcher->boxes.empty());
}

TEST_F(FormLifecycle, AFailedWriteAtCloseKeepsTheWindowOpenUntilAWriteSucceeds) {
  OpenWindow();
  fs::remove(folder.Data("ex.dat"));
  fs::create_directory(folder.Data("ex.dat"));
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(catcher->boxes.size(), 1u);
  EXPECT_TRUE(catcher->boxes.front().text.startsWith(Shown(Sjis("I/O ｴﾗｰ ("))));
  EXPECT_TRUE(catcher->boxes.front().window_was_visible);

  fs::remove(folder.Data("ex.dat"));
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(fs::is_regular_file(folder.Data("ex.dat")));
}

}  // namespace
}  // namespace pelun3::testing
