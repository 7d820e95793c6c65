// The game's modal boxes: the new-game question is answered by its two
// buttons only, and every box shows its text in the game's Japanese face.
#include "window/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "state/sjis.h"
#include "window/fonts.h"

namespace pelun3 {
namespace {

// Runs `act` on the box as soon as it is open, from the box's own loop.
class OnOpenBox : public QObject {
 public:
  // Must be constructed before the box is opened, because opening it blocks the caller until the
  // box closes. The timer then fires inside the box's own event loop, every 5 ms.
  explicit OnOpenBox(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Ticks before the box is up find no modal widget, or one not yet visible, and leave the
      // timer running for another try.
      if (box == nullptr || !box->isVisible()) return;
      // Stopped before the action, so that an action which runs events itself is not entered a
      // second time.
      poll_.stop();
      act_(*box);
    });
    poll_.start(5);
  }

 private:
  std::function<void(QMessageBox&)> act_;
  QTimer poll_;
};

// The first button with this role, or null when the box has none. Going by role keeps the tests
// free of the button captions.
QAbstractButton* ButtonOfRole(const QMessageBox& box, QMessageBox::ButtonRole role) {
  for (QAbstractButton* button : box.buttons()) {
    if (box.buttonRole(button) == role) return button;
  }
  return nullptr;
}

TEST(MessageBoxes, TheNewGameQuestionIsAnsweredOnlyByItsButtons) {
  for (const QMessageBox::ButtonRole answer : {QMessageBox::NoRole, QMessageBox::YesRole}) {
    bool open_after_escape = false;
    bool open_after_close = false;
    const OnOpenBox tries([&](QMessageBox& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
      open_after_escape = box.isVisible();
      box.close();
      open_after_close = box.isVisible();
      // Only this click ends the question, so the answer returned below can come from nothing
      // else. Each role gets its own turn, No first.
      ButtonOfRole(box, answer)->click();
    });
    const bool yes = AskYesNoBox(nullptr, Sjis("新しくゲームを始めますか?"));
    EXPECT_TRUE(open_after_escape) << "Escape leaves the question open";
    EXPECT_TRUE(open_after_close) << "the close box leaves the question open";
    EXPECT_EQ(yes, answer == QMessageBox::YesRole);
  }
}

TEST(MessageBoxes, EveryBoxShowsItsTextInTheGamesGothicFaceAtAReadableSize) {
  InstallFontSubstitutes();
  const struct {
    const char* what;
    std::function<void()> open;
  } rows[] = {
      {"the error box",
       [] { ShowErrorBox(nullptr, QString::fromUtf8("ﾌｧｲﾙ title.bmp は開けません.")); }},
      {"the message box", [] { ShowMessageBox(nullptr, Sjis("名前を入力してください")); }},
      {"the question", [] { AskYesNoBox(nullptr, Sjis("新しくゲームを始めますか?")); }},
  };
  for (const auto& row : rows) {
    std::string family;
    int pixels = 0;
    const OnOpenBox reads([&](QMessageBox& box) {
      // The object name Qt gives the text label inside a QMessageBox. If no such label is found,
      // the family stays empty and the size 0, and both checks below fail.
      const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      if (text != nullptr) {
        // QFontInfo tells the face and size really used after matching, where the label's QFont
        // would only repeat what was asked for.
        const QFontInfo shown(text->font());
        family = shown.family().toStdString();
        pixels = shown.pixelSize();
      }
      // The box has to be closed here or row.open() would not return. The question is answered No;
      // a box without a No button is closed by its first one.
      QAbstractButton* button = ButtonOfRole(box, QMessageBox::NoRole);
      (button != nullptr ? button : box.buttons().front())->click();
    });
    row.open();
    EXPECT_EQ(family, "IPAPGothic") << row.what;
    EXPECT_GE(pixels, 14) << row.what;
  }
}

}  // namespace
}  // namespace pelun3
