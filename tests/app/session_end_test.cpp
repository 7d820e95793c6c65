// How a session ends when the desktop or the folder works against it: a
// close that cannot save asks, the second time, whether to end without the
// achievements; a signal from the desktop writes them as the close would; and
// the Enter that follows the record entry's OK goes to the restart button,
// not to the unseen reset.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <deque>

#include <signal.h>
#include <unistd.h>

#include "app/ending_signals.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/file_error_text.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

// Answers each modal box as it opens, in the order given: kOk presses the
// only button of an error box, kEnter presses Enter (the default button),
// kNo the button of the No role. It remembers every box it answered.
class ScriptedAnswers : public QObject {
 public:
  enum Answer { kOk, kEnter, kNo };
  ScriptedAnswers() {
    connect(&poll_, &QTimer::timeout, this, &ScriptedAnswers::AnswerOpenBox);
    poll_.start(5);
  }
  std::deque<Answer> answers;
  std::vector<QString> texts;
  std::vector<QString> titles;

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || answers.empty() || !box->isVisible()) return;
    texts.push_back(box->text());
    titles.push_back(box->windowTitle());
    const Answer answer = answers.front();
    answers.pop_front();
    if (answer == kEnter) {
      QTest::keyClick(box, Qt::Key_Return);
      return;
    }
    for (QAbstractButton* button : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(button);
      if ((answer == kNo && role == QMessageBox::NoRole) ||
          (answer == kOk && role == QMessageBox::AcceptRole)) {
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "the box has no button for the answer: " << box->text().toStdString();
    if (!box->buttons().isEmpty()) box->buttons().front()->click();
  }
  QTimer poll_;
};

class SessionEnd : public WindowTest {
 protected:
  void SetUp() override {
    // Questions are answered here: the shared catcher cannot answer them.
    catcher.reset();
  }
  ScriptedAnswers boxes;
};

TEST_F(SessionEnd, ACloseThatCannotSaveAsksTheSecondTimeWhetherToEndWithYesAsTheDefault) {
  OpenWindow();
  fs::remove(folder.Data("ex.dat"));
  fs::create_directory(folder.Data("ex.dat"));

  boxes.answers = {ScriptedAnswers::kOk};
  EXPECT_FALSE(form->close()) << "the first failure keeps the window";
  ASSERT_EQ(1u, boxes.texts.size());
  const std::string error = testing::FileErrorText("I/O ｴﾗｰ (21)", folder.Data("ex.dat"));
  EXPECT_EQ(Shown(error), boxes.texts[0]);

  boxes.answers = {ScriptedAnswers::kNo};
  EXPECT_FALSE(form->close()) << "No keeps the window";
  EXPECT_TRUE(form->isVisible());
  const QString question =
      Shown(error + Sjis("\r実績を保存できなかったよ。\r保存しないで終了する?"));
  ASSERT_EQ(2u, boxes.texts.size());
  EXPECT_EQ(question, boxes.texts[1]);

  boxes.answers = {ScriptedAnswers::kEnter};
  EXPECT_TRUE(form->close()) << "Enter answers Yes, which ends";
  ASSERT_EQ(3u, boxes.texts.size());
  EXPECT_EQ(question, boxes.texts[2]);
  EXPECT_TRUE(fs::is_directory(folder.Data("ex.dat")));
}

// The signal is the kernel's, sent to this process; the game's end is
// replaced by a note of the status it would end with.
TEST_F(SessionEnd, ASignalAfterAChangeOfTheAchievementsWritesThemAsTheCloseWould) {
  WriteBytes(folder.Data("ex.dat"), "5\r\n6\r\n7\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
  OpenWindow();
  std::vector<int> ended;
  EndSessionOnSignals ending(form->game(), [&ended](int status) { ended.push_back(status); });
  Find<QPushButton>("BitBtn1")->click();  // the reset clears the achievements in memory

  ASSERT_EQ(0, ::kill(::getpid(), SIGTERM));
  ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, ScaledWait(5000)));
  EXPECT_EQ(std::vector<int>{128 + SIGTERM}, ended);
  EXPECT_EQ(AchievementsFileBytes(Achievements{}), ReadBytes(folder.Data("ex.dat")));

  // While it ends, a second signal is not acted on again. Raised on this
  // thread, its handler has run before raise returns, so its byte waits in
  // the pipe and the first pass of the loop reads it, however slow the
  // machine: a game that acted on it would have done so within the wait.
  fs::remove(folder.Data("ex.dat"));
  ASSERT_EQ(0, ::raise(SIGHUP));
  QTest::qWait(50);
  EXPECT_EQ(1u, ended.size());
  EXPECT_FALSE(fs::exists(folder.Data("ex.dat")));
}

// A logout while a long message is typed: the rest of the message shows at
// once, the handler gets back to the event loop within one step, and the
// signal ends the session there.
TEST_F(SessionEnd, ASignalWhileAMessageIsTypedEndsTheSessionWithinOneStep) {
  OpenWindow();
  std::vector<int> ended;
  EndSessionOnSignals ending(form->game(), [&ended](int status) { ended.push_back(status); });
  int sleeps = 0;
  int sleeps_after_signal = 0;
  form->SetTypingClock({[] { return std::chrono::steady_clock::now(); },
                        [&](TypingClock::TimePoint) {
                          if (++sleeps == 3) {
                            ASSERT_EQ(0, ::kill(::getpid(), SIGTERM));
                          } else if (sleeps > 3) {
                            ++sleeps_after_signal;
                          }
                        }});
  const std::string text(1000, 'a');
  form->ShowText(text);
  EXPECT_LE(sleeps_after_signal, 1) << "the typing went on after the signal";
  EXPECT_EQ(QString::fromStdString(text), Find<QLabel>("moji_l")->text());
  EXPECT_EQ(0, form->game().state.type_pos);
  ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, ScaledWait(5000)));
  EXPECT_EQ(std::vector<int>{128 + SIGTERM}, ended);
}

// The record entry as the run's end leaves it, with a score above the best.
void OpenRecordEntry(TForm1& form) {
  form.game().state.score = 4321;
  form.game().state.phase = RunPhase::kRecordEntryOpen;
  form.SetVisible(Control::entry_box, true);
  form.SetEnabled(Control::re, false);
}

TEST_F(SessionEnd, TheEnterAfterTheEntrysOkGoesToRestartNotToTheUnseenReset) {
  OpenWindow();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  OpenRecordEntry(*form);
  auto* name_box = Find<QLineEdit>("entry_l");
  name_box->setFocus();
  name_box->setText(QStringLiteral("PELUN"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(Find("Button2"), QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // OK
  ASSERT_TRUE(Find("entry_box")->isHidden());
  EXPECT_EQ(Find("re"), QApplication::focusWidget());

  // Enter on re offers a new run; No keeps the run over.
  boxes.answers = {ScriptedAnswers::kNo};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const std::string record = ReadBytes(folder.Data("my.dat"));
  EXPECT_EQ(Sjis("PELUN\r\n"), record.substr(0, 7)) << "the record just entered was reset";
  EXPECT_EQ("PELUN", form->game().state.tmy.name);
  EXPECT_EQ(4321, form->game().state.tmy.hi_score);
}

}  // namespace
}  // namespace pelun3::testing
