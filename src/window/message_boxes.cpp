#include "window/message_boxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "state/sjis.h"
#include "window/fonts.h"
#include "window/form_zoom.h"
#include "window/qt_text.h"

namespace pelun3 {

namespace {

// A box is a window of its own and takes no font from the game's window: left
// alone it shows Japanese in whatever face the desktop falls back to.
constexpr int kBoxTextPixels = 14;

// Plain text always: a message with "<" in it must not be taken for markup.
// The box speaks at the zoom of the window it belongs to.
void Run(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  const QWidget* window = box.parentWidget() ? box.parentWidget()->window() : nullptr;
  const int zoom = window ? std::max(1, window->property(kZoomProperty).toInt()) : 1;
  box.setFont(GameFont(Face::kPGothic, kBoxTextPixels * zoom));
  box.exec();
}

// The new-game question is answered by its two buttons only. Qt would take
// Escape and the close box (Alt+F4 too) for No, and an accidental key must
// not decide whether a run goes on.
class QuestionBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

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
  QuestionBox box(QMessageBox::Question, ToQt(Sjis("確認")), ToQt(sjis_question),
                  QMessageBox::NoButton, parent);
  box.setDefaultButton(box.addButton(ToQt(Sjis("はい(&Y)")), QMessageBox::YesRole));
  QPushButton* no = box.addButton(ToQt(Sjis("いいえ(&N)")), QMessageBox::NoRole);
  Run(box);
  return box.clickedButton() != no;
}

}  // namespace pelun3
