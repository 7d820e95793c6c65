// What the end-to-end tests share: the game window shown on a real X server,
// played through mouse clicks delivered to the window at the controls' places
// (so a control that is covered, hidden or disabled cannot be pressed), its
// modal boxes answered by clicks on their own buttons, and the files a run
// reads and writes in its private game folder.
#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window/Unit1.h"
#include "window_fixture.h"

namespace pelun3::testing {

// Answers every modal box as soon as it stands on the screen, by a click on
// one of its buttons: a question gets Yes or No as `answer_yes` says, any
// other box its only button. It remembers each box it answered.
class BoxAnswerer : public QObject {
 public:
  struct Answered {
    QString title;
    QString text;
    QMessageBox::Icon icon;
  };

  BoxAnswerer();
  bool answer_yes = false;
  std::vector<Answered> boxes;

 private:
  void AnswerOpenBox();
  QTimer poll_;
};

// Records every text that moji_l showed when it was painted, without repeats.
class MessagePaints : public QObject {
 public:
  explicit MessagePaints(QLabel* label);
  std::vector<QString> texts;
  // The steps of the message typed last: from its empty first step on.
  std::vector<QString> LastMessageSteps() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* label_;
};

// WindowTest's window and folder, with the answerer in place of its catcher:
// two pollers would race for every box.
class EndToEnd : public WindowTest {
 protected:
  void SetUp() override;

  // The Unicode text a label of the window shows.
  QString LabelText(const char* name) const { return Find<QLabel>(name)->text(); }

  // A press of the left mouse button at `control`'s centre, or at `at` in
  // its own coordinates, as the window receives it from the X server.
  void Click(QWidget* control);
  void Click(QWidget* control, QPoint at);
  void Click(const char* name) { Click(Find(name)); }
  // A click on line `row` of the list panel's list.
  void ClickListLine(int row);
  // A click into the name box, Ctrl+A, then `name` key by key, all through
  // the window. Each key carries its character, as a keyboard with a kana
  // layout sends it: QTest's keyClicks knows only ASCII.
  void TypeName(const QString& name);

  // The name of the game's picture (as the build made it) that cg now holds,
  // or "" when it holds none of them.
  std::string ShownPicture() const;
  // Waits until the run in progress has ended; false when it did not within
  // the time a run with a few revivals needs.
  bool WaitForTheEndOfTheRun();

  // Writes `value` as the best score into the folder's my.dat.
  void WriteBestScore(int value);
  // A game file's lines, decoded from Shift_JIS.
  QStringList FileLines(const std::filesystem::path& file) const;

  std::unique_ptr<BoxAnswerer> answerer;
};

}  // namespace pelun3::testing
