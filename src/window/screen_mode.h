// How the window stands on the screen: a fixed-size window at its zoom, or
// the whole screen with the game at the largest whole zoom that fits, centred
// on black. Going to the full screen and back, or changing the zoom, only
// lays the controls out again; the game and everything it shows stay as they
// are.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "window/form_zoom.h"

class QWidget;

namespace pelun3 {

// The largest zoom, at most `wanted`, at which the window with its frame (the
// frame's width and height beyond the window's) fits `available`, the
// screen's area without its panels; 1 when none does.
int ZoomThatFits(int wanted, QSize available, QSize frame);

// The game on a full screen of `screen`: at the largest whole zoom that fits,
// centred; a screen smaller than the game shows it at zoom 1 from its top
// left, cropped.
QRect FullScreenGame(QSize screen);

// Where a window of `frame_rect` (its frame included) stands once moved onto
// `available`: unmoved when it fits there, else moved by as little as brings
// it whole onto it, its top left kept on it when it is larger.
QPoint PlaceOnScreen(QRect frame_rect, QRect available);

class ScreenMode final : public QObject {
 public:
  ScreenMode(QWidget& form, const FormControls& controls);

  bool FullScreen() const { return full_screen_; }
  // The window's zoom, 1 to kMaxZoom. On the full screen it is kept for
  // when the window comes back. A window is shown at the largest zoom up to
  // it that fits its screen, moved back onto the screen when it grows off.
  void SetZoom(int zoom);
  // The largest zoom at which the window fits its screen now.
  int LargestZoom() const;
  void SetFullScreen(bool full_screen);
  // The zoom the game is shown at now.
  int ShownScale() const { return zoom_layout_.Scale(); }
  QRect GameRect() const { return zoom_layout_.GameRect(); }
  // Moves a control to a place of the design.
  void MoveControl(QWidget* control, QPoint design_place);
  // Lays out a control made after the window, at the zoom in force.
  void AddControl(QWidget* control) { zoom_layout_.Add(control); }

 protected:
  // The full screen's size is known only once the window has it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();
  void FillScreen();
  void KeepOnScreen();
  QSize FrameMargins() const;

  QWidget& form_;
  FormZoom zoom_layout_;
  // Black over everything of the window outside the game: the full screen
  // around it, and the controls the design keeps beyond its edges.
  QWidget* curtain_;
  int zoom_ = 1;
  bool full_screen_ = false;
  // Where the window stood before the full screen.
  QPoint window_place_;
};

}  // namespace pelun3
