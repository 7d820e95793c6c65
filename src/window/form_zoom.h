// The window at a whole zoom. Every control keeps the place, size, font and
// icon size the design gave it; at zoom N each is laid out at N times that,
// its text drawn by the face at N times the pixel size (crisp, not blown up),
// and the pictures, gauges and the list's lines draw their design pixels as
// N x N blocks. Clicks land where they look because the controls themselves
// stand there. At zoom 1 nothing is touched: the window is the design's.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "window/form_design.h"

class QWidget;

namespace pelun3 {

// The window's property that holds the zoom it is shown at, for the boxes it
// opens.
inline constexpr const char* kZoomProperty = "zoom";

// The window's size in the design: 454 x 348.
QSize DesignSize();

class FormZoom {
 public:
  // Takes each control's place, font and icon as BuildFormDesign left them.
  FormZoom(QWidget& form, const FormControls& controls);

  int Scale() const { return scale_; }
  // Lays the controls out at `scale` (1 or more), with the design's top left
  // corner at `origin` of the window (its own top left in a window, the
  // centred game on a full screen).
  void Apply(int scale, QPoint origin);
  // The game's rectangle in the window.
  QRect GameRect() const { return {origin_, DesignSize() * scale_}; }

  // Takes a control made after the others, as it stands in the design, and
  // lays it out at the zoom in force.
  void Add(QWidget* control);

  // Moves a control to a place of the design, at the zoom in force.
  void MoveControl(QWidget* control, QPoint design_place);

 private:
  struct Design {
    QWidget* widget;
    QRect place;
    QFont font;
    QIcon icon;
    QSize icon_size;
  };
  static Design DesignOf(QWidget* widget);
  // Places the control; with `rescaled`, gives it its font and icon at the
  // zoom in force too.
  void Lay(const Design& design, bool rescaled) const;
  void Place(const Design& design) const;

  QWidget& form_;
  QFont form_font_;
  std::vector<Design> designs_;
  int scale_ = 1;
  QPoint origin_;
};

}  // namespace pelun3
