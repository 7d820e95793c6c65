#include "window/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "state/sjis.h"
#include "window/qt_text.h"

namespace pelun3 {

namespace {

// Plain text always: a message with "<" in it must not be taken for markup.
void Run(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QString ApplicationTitle() { return ToQt(Sjis("ペルン3")); }

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
  Run(box);
}

void ShowMessageBox(QWidget* parent, const std::string& sjis_text) {
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), ToQt(sjis_text), QMessageBox::Ok,
                  parent);
  Run(box);
}

bool AskYesNoBox(QWidget* parent, const std::string& sjis_question) {
  QMessageBox box(QMessageBox::Question, ToQt(Sjis("確認")), ToQt(sjis_question),
                  QMessageBox::NoButton, parent);
  box.setDefaultButton(box.addButton(ToQt(Sjis("はい(&Y)")), QMessageBox::YesRole));
  QPushButton* no = box.addButton(ToQt(Sjis("いいえ(&N)")), QMessageBox::NoRole);
  Run(box);
  return box.clickedButton() != no;
}

}  // namespace pelun3
