// What the pad's actions do in the window: the focus moves and presses the
// keyboard makes. Left and up move the focus back as Shift+Tab does, right
// and down on as Tab does, to the buttons a player sees only (the design
// keeps a reset button out of sight below the window's edge; Tab reaches it,
// the pad never does). A presses the focused button as Space does, Start
// presses ＲｅＳＴＡＲＴ, and B answers No in a question box or closes a
// message box. With the focus in the list panel's list, up and down pick the
// line above or below as a click on it would. While a pad is attached, and
// from a key that moves or presses the focus until the next mouse press, a
// bright frame shows where the focus is: yellow between two black lines, so
// that it stands out against any colour around it.
#pragma once

#include <QWidget>
#include <functional>

#include "input/gamepad.h"

class QAbstractButton;
class QListWidget;

namespace pelun3 {

// What the pad reaches in the form beside its focus chain.
struct PadTargets {
  // ＲｅＳＴＡＲＴ, which Start presses.
  QAbstractButton* start = nullptr;
  // The list panel's list, or null while it is not made yet.
  std::function<QListWidget*()> list;
  // Selects line `row` of the list and tells it as a click on the line does.
  std::function<void(int row)> pick_line;
};

// The frame around the focused control of the game's window.
class FocusFrame final : public QWidget {
 public:
  explicit FocusFrame(QWidget& form);
  // Frames the form's focused control, or hides while it has none in sight.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class PadNavigation {
 public:
  // `game_rect` is where the game stands in the window.
  PadNavigation(QWidget& form, PadTargets targets, std::function<QRect()> game_rect);
  // The frame is the form's child and outlives this object while the form
  // takes its children down, so the focus connection goes first.
  ~PadNavigation();
  PadNavigation(const PadNavigation&) = delete;
  PadNavigation& operator=(const PadNavigation&) = delete;

  void Act(PadAction action);
  void SetAttached(bool attached);
  // The keyboard moved or pressed the focus (true), or the mouse pressed.
  void SetKeyboardInUse(bool in_use);

 private:
  void ActOnBox(QWidget& box, PadAction action);
  void ActOnForm(PadAction action);
  void ShowFrame();
  // Moves the focus of `window` along its chain to the next control in
  // sight that takes it; `seen` is the window's part the player sees.
  static void MoveFocus(QWidget& window, QRect seen, bool forward);

  QWidget& form_;
  PadTargets targets_;
  std::function<QRect()> game_rect_;
  FocusFrame* frame_;
  bool attached_ = false;
  bool keyboard_ = false;
  class KeyboardWatch;
  KeyboardWatch* keyboard_watch_;
  QMetaObject::Connection focus_followed_;
};

}  // namespace pelun3
