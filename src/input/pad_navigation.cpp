/*
 * Applies pad actions to Qt's focus and draws the frame that marks it. Act sends an action to the
 * open modal box if there is one and to the form otherwise, where it can become a queued click, a
 * step along the focus chain or, in the form, a picked list line. The frame shows while either of
 * two flags holds, a pad attached or the keyboard in use; an application-wide event filter keeps
 * the second. It is placed anew both on Qt's focusChanged signal and after each action.
 */
#include "input/pad_navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace pelun3 {

namespace {

constexpr QColor kFrameColour(255, 255, 0);
constexpr QColor kFrameEdge(0, 0, 0);

// The frame's yellow is two design pixels wide, with a black one on each
// side, all at the window's zoom (its font is 12 pixels at zoom 1).
int FrameUnit(const QWidget& form) { return std::max(1, form.font().pixelSize() / 12); }

// Other keys, such as letters typed into a field, leave the frame as it is. Qt reports Shift+Tab
// as Key_Backtab, so that needs its own case.
bool MovesOrPressesTheFocus(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

// Pressed once the pad's events are all taken: a press can open a box, which
// runs its own loop.
void PressLater(QAbstractButton* button) {
  // Some callers pass the result of a cast, so a focused control that is no button arrives as null
  // and the press does nothing.
  if (!button || !button->isVisible() || !button->isEnabled()) return;
  QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

bool InSight(const QWidget* widget, const QWidget& window, QRect seen) {
  const QRect place(widget->mapTo(&window, QPoint()), widget->size());
  return seen.contains(place);
}

}  // namespace

FocusFrame::FocusFrame(QWidget& form) : QWidget(&form) {
  setObjectName(QStringLiteral("focus_frame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusFrame::Follow() {
  QWidget& form = *parentWidget();
  const QWidget* focused = form.focusWidget();
  if (!focused || !focused->isVisible() || focused == this) {
    hide();
    return;
  }
  // One unit of black, two of yellow and one of black make four, the sum paintEvent draws. At zoom
  // 2 the unit is 2, so a 60x20 control at (100, 50) gets a 76x36 frame at (92, 42).
  const int width = 4 * FrameUnit(form);
  const QRect place = QRect(focused->mapTo(&form, QPoint()), focused->size())
                          .adjusted(-width, -width, width, width);
  if (place != geometry()) setGeometry(place);
  raise();
  show();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int unit = FrameUnit(*parentWidget());
  const QRect outer = rect();
  const auto ring = [&](QRect around, int width, QColor colour) {
    // Only the band between the two rectangles is painted, so the control shows through the
    // middle.
    const QRegion inside = QRegion(around.adjusted(width, width, -width, -width));
    painter.setClipRegion(QRegion(around).subtracted(inside));
    painter.fillRect(around, colour);
  };
  ring(outer, unit, kFrameEdge);
  ring(outer.adjusted(unit, unit, -unit, -unit), 2 * unit, kFrameColour);
  ring(outer.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit), unit, kFrameEdge);
}

// Sees every key and mouse press of the application before its target.
class PadNavigation::KeyboardWatch final : public QObject {
 public:
  explicit KeyboardWatch(PadNavigation& navigation) : navigation_(navigation) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        MovesOrPressesTheFocus(static_cast<QKeyEvent*>(event)->key())) {
      navigation_.SetKeyboardInUse(true);
    } else if (event->type() == QEvent::MouseButtonPress) {
      navigation_.SetKeyboardInUse(false);
    }
    return false;
  }

 private:
  PadNavigation& navigation_;
};

PadNavigation::PadNavigation(QWidget& form, PadTargets targets, std::function<QRect()> game_rect)
    : form_(form),
      targets_(std::move(targets)),
      game_rect_(std::move(game_rect)),
      frame_(new FocusFrame(form)),
      keyboard_watch_(new KeyboardWatch(*this)) {
  focus_followed_ = QObject::connect(qApp, &QApplication::focusChanged, frame_, [this] {
    if (attached_ || keyboard_) frame_->Follow();
  });
}

PadNavigation::~PadNavigation() {
  QObject::disconnect(focus_followed_);
  // The watch holds a reference to this object; deleting it also takes it off the application's
  // event filters.
  delete keyboard_watch_;
}

void PadNavigation::ShowFrame() {
  if (attached_ || keyboard_) {
    frame_->Follow();
  } else {
    frame_->hide();
  }
}

void PadNavigation::SetAttached(bool attached) {
  attached_ = attached;
  ShowFrame();
}

void PadNavigation::SetKeyboardInUse(bool in_use) {
  if (in_use == keyboard_) return;
  keyboard_ = in_use;
  ShowFrame();
}

void PadNavigation::Act(PadAction action) {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &form_) {
    ActOnBox(*modal, action);
  } else {
    ActOnForm(action);
  }
  // Setting the focus in a window that is not active sends no focusChanged, so the frame is placed
  // here as well.
  if (attached_ || keyboard_) frame_->Follow();
}

void PadNavigation::ActOnBox(QWidget& box, PadAction action) {
  switch (action) {
    case PadAction::kPress:
      PressLater(qobject_cast<QAbstractButton*>(box.focusWidget()));
      break;
    case PadAction::kBack:
      if (auto* message = qobject_cast<QMessageBox*>(&box)) {
        const QList<QAbstractButton*> buttons = message->buttons();
        // A lone button is the answer whatever its role; among several only one with NoRole is.
        // Yes/No gives No, while OK/Cancel leaves null and B does nothing.
        QAbstractButton* answer = buttons.size() == 1 ? buttons.front() : nullptr;
        for (QAbstractButton* button : buttons) {
          if (message->buttonRole(button) == QMessageBox::NoRole) answer = button;
        }
        PressLater(answer);
      }
      break;
    case PadAction::kStart:
      break;
    case PadAction::kUp:
    case PadAction::kLeft:
      MoveFocus(box, box.rect(), false);
      break;
    case PadAction::kDown:
    case PadAction::kRight:
      MoveFocus(box, box.rect(), true);
      break;
  }
}

void PadNavigation::ActOnForm(PadAction action) {
  QWidget* focused = form_.focusWidget();
  QListWidget* list = targets_.list();
  const bool in_list = list != nullptr && focused == list && list->isVisible();
  switch (action) {
    case PadAction::kPress:
      PressLater(qobject_cast<QAbstractButton*>(focused));
      break;
    case PadAction::kBack:
      break;
    case PadAction::kStart:
      PressLater(targets_.start);
      break;
    case PadAction::kUp:
      if (in_list) {
        // The row stops at the ends instead of wrapping. In a list with lines but none current,
        // currentRow() is -1, and both up and down pick row 0.
        targets_.pick_line(std::max(0, list->currentRow() - 1));
      } else {
        MoveFocus(form_, game_rect_(), false);
      }
      break;
    case PadAction::kDown:
      if (in_list) {
        targets_.pick_line(std::min(list->count() - 1, list->currentRow() + 1));
      } else {
        MoveFocus(form_, game_rect_(), true);
      }
      break;
    case PadAction::kLeft:
      // Left and right move the focus even from the list, so the pad can leave it.
      MoveFocus(form_, game_rect_(), false);
      break;
    case PadAction::kRight:
      MoveFocus(form_, game_rect_(), true);
      break;
  }
}

// Walks Qt's focus chain, which is a ring, from the focused control or else from the window
// itself. The start is tested last, so when no other control fits the walk ends after one round
// and the focus stays as it was.
void PadNavigation::MoveFocus(QWidget& window, QRect seen, bool forward) {
  QWidget* start = window.focusWidget() ? window.focusWidget() : &window;
  QWidget* next = start;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    if (next->window() == &window && next != &window && (next->focusPolicy() & Qt::TabFocus) &&
        next->isVisible() && next->isEnabled() && InSight(next, window, seen)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  } while (next != start);
}

}  // namespace pelun3
