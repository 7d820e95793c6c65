// The modal boxes of the game: the error box that reports a failed handler,
// the plain message box and the yes/no confirmation. All are captioned with
// the application title except the confirmation, which is captioned "確認",
// and all show their text in the game's proportional gothic face.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace pelun3 {

// "ペルン3". Qt on X11 would append a display name to every window title, so
// the title is used as the boxes' caption instead of being set on the
// application.
QString ApplicationTitle();

// Error icon and one OK button.
void ShowErrorBox(QWidget* parent, const QString& text);
void ShowMessageBox(QWidget* parent, const std::string& sjis_text);
// Buttons "はい(&Y)" and "いいえ(&N)", and no other way to answer: false only
// when the answer is No.
bool AskYesNoBox(QWidget* parent, const std::string& sjis_question);

}  // namespace pelun3
