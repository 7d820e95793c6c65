// Start-up and shutdown: an error in FormCreate is shown before the window
// opens and the window opens all the same; closing writes the achievements,
// and a close that cannot write them is abandoned.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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

// The name entry's headings and name box, and the panels' titles, come once
// the first frame is out, or as soon as a panel is shown, whichever is first,
// and are then what the title screen made them.
TEST_F(FormLifecycle, TheNameEntryIsMadeAfterTheFirstFrameAsTheTitleScreenSetsIt) {
  const auto expect_entry = [this](const char* how) {
    const auto* name_box = Find<QLineEdit>("entry_l");
    ASSERT_NE(name_box, nullptr) << how;
    EXPECT_EQ(name_box->text(), QStringLiteral("????")) << how;
    EXPECT_EQ(name_box->font().pixelSize(), 21) << how;
    EXPECT_NE(name_box->validator(), nullptr) << how;
    EXPECT_FALSE(name_box->isHidden()) << how << ": it shows with its panel";
    EXPECT_EQ(Find<QGroupBox>("entry_box")->title(), QStringLiteral("NEW RECORD !!!!!")) << how;
    EXPECT_EQ(Find<QGroupBox>("listbox")->title(), QStringLiteral("SHOP")) << how;
    for (const char* name : {"Label10", "Label12"}) {
      const auto* heading = Find<QLabel>(name);
      ASSERT_NE(heading, nullptr) << how << " " << name;
      EXPECT_EQ(heading->size(), heading->sizeHint()) << how << " " << name;
      EXPECT_GT(heading->width(), 0) << how << " " << name;
    }
  };

  OpenWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Find<QLineEdit>("entry_l") != nullptr; }, ScaledWait(5000)));
  expect_entry("after the first frame");
  EXPECT_EQ(form->Caption(Control::entry_l), Sjis("????"));
  form.reset();

  // A window never shown makes them when the panel is shown.
  form = std::make_unique<TForm1>(GamePaths(folder.Path()), TestMixer(), WindowOptions{}, &random);
  EXPECT_EQ(Find<QLineEdit>("entry_l"), nullptr) << "nothing of it before the first frame";
  EXPECT_EQ(form->Caption(Control::entry_l), Sjis("????")) << "the text it is to take";
  EXPECT_TRUE(form->Visible(Control::entry_l));
  EXPECT_TRUE(form->Enabled(Control::entry_l));
  form->SetVisible(Control::entry_box, true);
  expect_entry("when the panel is shown");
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
