// A scene picture missing from the game folder: the press that needs it shows
// the error box naming the file and stops there, and the run goes on. A scene
// picture or the title picture cut short shows the same box as a missing one,
// and nothing of it reaches the screen.
#include "e2e_fixture.h"
#include "state/sjis.h"
#include "window/picture_area.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

using MissingPicture = EndToEnd;

// Every picture an adventure event can show, so that the next press needs one.
const char* const kEventPictures[] = {
    "black.bmp",  "boss.bmp",   "ene2.bmp", "ene3.bmp",  "enen.bmp",   "ex.bmp",     "fuwa.bmp",
    "hi.bmp",     "hokora.bmp", "kara.bmp", "majin.bmp", "megami.bmp", "nakama.bmp", "rea.bmp",
    "takara.bmp", "teki.bmp",   "toki.bmp", "wana.bmp",  "wana2.bmp",  "zaru.bmp",   "zaru2.bmp",
};

QString CannotOpen(const fs::path& file) {
  return Shown(Sjis("ﾌｧｲﾙ ") + file.string() + Sjis(" は開けません."));
}

// The one box so far is the game's error box that the file cannot be opened.
void ExpectOneCannotOpenBox(const BoxAnswerer& answerer, const fs::path& file) {
  ASSERT_EQ(answerer.boxes.size(), 1u);
  const BoxAnswerer::Answered& box = answerer.boxes.front();
  EXPECT_EQ(box.title, QString::fromUtf8("ペルン3"));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.text, CannotOpen(file));
}

// The next press is a fight that shows teki.bmp and costs four days, or two
// when `two_days`.
void ScriptFight(WindowRandom& random, bool two_days) {
  random.Script(5, {two_days ? 1 : 0});
  random.Script(11, {0});
  random.Script(19, {0});
}

TEST_F(MissingPicture, ThePressStopsAtItsErrorBoxAndTheNextPressWorks) {
  for (const char* file : kEventPictures) fs::remove(folder.Picture(file));
  OpenWindow();
  Click("re");
  const QString start_message = LabelText("moji_l");

  ScriptFight(random, false);
  Click("bouken_b");
  ExpectOneCannotOpenBox(*answerer, folder.Picture("teki.bmp"));
  EXPECT_EQ(LabelText("moji_l"), start_message) << "the event stopped before its message";
  EXPECT_EQ(form->game().state.tmy.days_left, 361) << "the four days were spent before it";
  EXPECT_EQ(ShownPicture(), "start.bmp");
  EXPECT_TRUE(form->TimerOn(Timer::Timer2));
  EXPECT_TRUE(Find("bouken_b")->isEnabled());

  for (const char* file : kEventPictures) {
    fs::copy_file(fs::path(PELUN3_GAME_DIR) / "cg" / file, folder.Picture(file));
  }
  ScriptFight(random, true);
  Click("bouken_b");
  EXPECT_EQ(answerer->boxes.size(), 1u);
  EXPECT_NE(LabelText("moji_l"), start_message);
  EXPECT_EQ(ShownPicture(), "teki.bmp");
  EXPECT_EQ(form->game().state.tmy.days_left, 359);
}

using DamagedPicture = EndToEnd;

// Keeps the first half of the file, as a copy that was broken off does.
void CutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

TEST_F(DamagedPicture, ACutSceneStopsThePressAtTheBoxOfAMissingOne) {
  for (const char* file : kEventPictures) CutInHalf(folder.Picture(file));
  OpenWindow();
  Click("re");
  const QString start_message = LabelText("moji_l");
  const QImage start_picture = Find<PictureArea>("cg")->Picture();

  ScriptFight(random, false);
  Click("bouken_b");
  ExpectOneCannotOpenBox(*answerer, folder.Picture("teki.bmp"));
  EXPECT_EQ(LabelText("moji_l"), start_message) << "the event stopped before its message";
  EXPECT_EQ(Find<PictureArea>("cg")->Picture(), start_picture)
      << "nothing of the cut picture is shown";
  EXPECT_TRUE(Find("bouken_b")->isEnabled());
}

TEST_F(DamagedPicture, ACutTitleAtStartUpShowsTheBoxOfAMissingOne) {
  CutInHalf(folder.Picture("title.bmp"));
  OpenWindow();
  ExpectOneCannotOpenBox(*answerer, folder.Picture("title.bmp"));
  EXPECT_FALSE(FlickerShowsTheTitle(*form)) << "the title shows no part of the cut file";
}

}  // namespace
}  // namespace pelun3::testing
