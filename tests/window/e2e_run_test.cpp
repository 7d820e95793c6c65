// Whole runs on the real window: the first start, the confirmation before every
// later one, adventure presses that type their messages and show their
// pictures, and the end of the run, with and without a new best score.
#include <QLineEdit>

#include "e2e_fixture.h"

namespace pelun3::testing {
namespace {

using Runs = EndToEnd;

const QString kRestartQuestion =
    QString::fromUtf8("もう一度スタートしなおしますか？\n（今までのデータは消えます）");

TEST_F(Runs, TheFirstStartAsksNothingAndEveryLaterStartAsksFirst) {
  // A best score no run of a few days reaches: the run ends without the entry.
  WriteBestScore(999999);
  OpenWindow();

  Click("re");
  EXPECT_TRUE(answerer->boxes.empty()) << "the first start asks nothing";
  EXPECT_TRUE(form->TimerOn(Timer::Timer2));
  EXPECT_FALSE(form->TimerOn(Timer::Timer3));
  EXPECT_TRUE(Find("bouken_b")->isEnabled());
  EXPECT_EQ(LabelText("moji_l"), QString::fromUtf8("どうしますか？"));
  EXPECT_EQ(ShownPicture(), "start.bmp");

  // The press is a two-day fight: an enemy beaten for gold.
  random.Script(5, {1});
  random.Script(11, {0});
  random.Script(19, {0});
  MessagePaints paints(Find<QLabel>("moji_l"));
  Click("bouken_b");
  const std::vector<QString> steps = paints.LastMessageSteps();
  ASSERT_GE(steps.size(), 3u) << "the message is typed step by step";
  EXPECT_EQ(steps.front(), QString());
  for (const QString& step : steps) {
    EXPECT_TRUE(steps.back().startsWith(step)) << step.toStdString();
  }
  EXPECT_EQ(steps.back(), Shown(form->Caption(Control::moji_l))) << "it ends whole";
  EXPECT_EQ(LabelText("moji_l"), steps.back());
  EXPECT_EQ(ShownPicture(), "teki.bmp");
  EXPECT_TRUE(Find("time_l")->isVisible());
  EXPECT_TRUE(Find("stage_l")->isVisible());
  EXPECT_TRUE(answerer->boxes.empty());

  // No keeps the run as it stands.
  const int32_t days_left = form->game().state.tmy.days_left;
  EXPECT_EQ(days_left, 363);
  answerer->answer_yes = false;
  Click("re");
  ASSERT_EQ(answerer->boxes.size(), 1u);
  EXPECT_EQ(answerer->boxes[0].title, QString::fromUtf8("確認"));
  EXPECT_EQ(answerer->boxes[0].text, kRestartQuestion);
  EXPECT_EQ(answerer->boxes[0].icon, QMessageBox::Question);
  EXPECT_EQ(form->game().state.tmy.days_left, days_left);
  EXPECT_TRUE(form->TimerOn(Timer::Timer2));
  EXPECT_EQ(LabelText("moji_l"), steps.back());

  // Yes starts over.
  answerer->answer_yes = true;
  Click("re");
  ASSERT_EQ(answerer->boxes.size(), 2u);
  EXPECT_EQ(answerer->boxes[1].text, kRestartQuestion);
  EXPECT_EQ(form->game().state.tmy.days_left, 365);
  EXPECT_EQ(LabelText("moji_l"), QString::fromUtf8("どうしますか？"));
  EXPECT_EQ(ShownPicture(), "start.bmp");
  EXPECT_TRUE(form->TimerOn(Timer::Timer2));

  // A hero with two days left wins a fight at his next press, meets the last
  // battle and dies of it without a revival.
  form->game().state.tmy.days_left = 2;
  random.Script(5, {1});
  random.Script(11, {0});
  random.Script(19, {0});
  random.Script(6, {1});
  Click("bouken_b");
  ASSERT_TRUE(WaitForTheEndOfTheRun());
  EXPECT_EQ(answerer->boxes.size(), 2u);
  EXPECT_FALSE(form->TimerOn(Timer::Timer1));
  for (const char* command : {"bouken_b", "magic_b", "shop_b", "item_b"}) {
    EXPECT_FALSE(Find(command)->isEnabled()) << command;
  }
  EXPECT_TRUE(Find("re")->isEnabled());
  EXPECT_FALSE(Find("entry_box")->isVisible()) << "no new best";
  EXPECT_EQ(form->game().state.tmy.days_left, 0);
  EXPECT_EQ(ShownPicture(), "boss2.bmp");
  EXPECT_TRUE(LabelText("moji_l").startsWith(QString::fromUtf8("時は来た")));

  // After the end the restart still asks, and No leaves the run over.
  answerer->answer_yes = false;
  Click("re");
  ASSERT_EQ(answerer->boxes.size(), 3u);
  EXPECT_EQ(answerer->boxes[2].text, kRestartQuestion);
  EXPECT_FALSE(form->TimerOn(Timer::Timer2));
  EXPECT_FALSE(Find("bouken_b")->isEnabled());
}

TEST_F(Runs, ARunEndingAboveTheBestScoreOpensTheRecordEntryOverThePicture) {
  WriteBestScore(-1);
  OpenWindow();
  Click("re");
  // The last battle, and no revival.
  random.Script(6, {1});
  form->game().state.tmy.days_left = 0;
  ASSERT_TRUE(WaitForTheEndOfTheRun());

  EXPECT_GT(form->game().state.score, form->game().state.tmy.hi_score);
  QWidget* entry = Find("entry_box");
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->pos(), QPoint(0, 0));
  QWidget* on_top = form->childAt(Find("cg")->geometry().center());
  EXPECT_TRUE(on_top == entry || entry->isAncestorOf(on_top)) << "the panel covers the picture";
  EXPECT_EQ(Find<QLineEdit>("entry_l")->text(), QStringLiteral("????"));
  EXPECT_FALSE(Find("re")->isEnabled());

  // The restart button cannot be pressed while the entry is open.
  Click("re");
  EXPECT_TRUE(answerer->boxes.empty());
  EXPECT_TRUE(entry->isVisible());
  EXPECT_FALSE(form->TimerOn(Timer::Timer2));
}

}  // namespace
}  // namespace pelun3::testing
