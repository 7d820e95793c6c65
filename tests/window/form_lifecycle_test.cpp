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
#include "window/list_box.h"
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

// The name entry's headings and name box, the list panel's list and the
// panels' titles are made only when something needs them, however long the
// title screen has stood, and are then what the title screen made them.
TEST_F(FormLifecycle, ThePanelsPartsAreMadeWhenFirstNeededAsTheTitleScreenSetsThem) {
  OpenWindow();
  // Well past the first frames of the title.
  QTest::qWait(200);
  EXPECT_EQ(Find<QLineEdit>("entry_l"), nullptr) << "no name box before the entry is shown";
  EXPECT_EQ(Find<QLabel>("Label10"), nullptr);
  EXPECT_EQ(Find<ListBox>("list"), nullptr) << "no list before the list panel is used";
  EXPECT_EQ(Find<QGroupBox>("entry_box")->title(), QString()) << "the title waits with its panel";
  EXPECT_EQ(form->Caption(Control::entry_l), Sjis("????")) << "the text it is to take";
  EXPECT_EQ(form->Caption(Control::listbox), Sjis("SHOP"));
  EXPECT_TRUE(form->Visible(Control::entry_l));
  EXPECT_TRUE(form->Enabled(Control::entry_l));
  EXPECT_TRUE(form->Visible(Control::list));
  EXPECT_TRUE(form->Enabled(Control::list));
  EXPECT_EQ(form->ListSelection(), -1);

  form->SetVisible(Control::entry_box, true);
  const auto* name_box = Find<QLineEdit>("entry_l");
  ASSERT_NE(name_box, nullptr);
  EXPECT_EQ(name_box->text(), QStringLiteral("????"));
  EXPECT_EQ(name_box->font().pixelSize(), 21);
  EXPECT_NE(name_box->validator(), nullptr);
  EXPECT_FALSE(name_box->isHidden()) << "it shows with its panel";
  EXPECT_EQ(Find<QGroupBox>("entry_box")->title(), QStringLiteral("NEW RECORD !!!!!"));
  for (const char* name : {"Label10", "Label12"}) {
    const auto* heading = Find<QLabel>(name);
    ASSERT_NE(heading, nullptr) << name;
    EXPECT_EQ(heading->size(), heading->sizeHint()) << name;
    EXPECT_GT(heading->width(), 0) << name;
  }
  EXPECT_EQ(Find<ListBox>("list"), nullptr) << "the entry brings no list";

  form->ListAppend("line");
  auto* list = Find<ListBox>("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Find<QGroupBox>("listbox")->title(), QStringLiteral("SHOP"));
  EXPECT_EQ(list->count(), 1);
  // Below the panel's buttons, as in the design.
  const QObjectList& stack = Find<QGroupBox>("listbox")->children();
  EXPECT_LT(stack.indexOf(list), stack.indexOf(Find("ok_b")));
  EXPECT_LT(stack.indexOf(list), stack.indexOf(Find("Button1")));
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
