#include "window/form_zoom.h"

#include <QAbstractButton>
#include <QWidget>

#include "window/gauge.h"
#include "window/list_box.h"
#include "window/picture_area.h"

namespace pelun3 {

namespace {

QFont Scaled(QFont font, int scale) {
  if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * scale);
  return font;
}

// An icon's pixels as N x N blocks: a bare QIcon never draws a pixmap larger
// than it was given, and a smooth scale would blur the drawing.
QIcon ScaledIcon(const QIcon& icon, QSize design_size, int scale) {
  if (scale == 1 || icon.isNull()) return icon;
  const QPixmap design = icon.pixmap(design_size);
  return QIcon(design.scaled(design_size * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

QSize DesignSize() { return {454, 348}; }

FormZoom::FormZoom(QWidget& form, const FormControls& controls)
    : form_(form), form_font_(form.font()) {
  for (QWidget* widget : controls.All()) {
    if (widget != nullptr) designs_.push_back(DesignOf(widget));
  }
}

void FormZoom::Add(QWidget* control) {
  designs_.push_back(DesignOf(control));
  if (scale_ != 1) Lay(designs_.back(), true);
}

void FormZoom::Apply(int scale, QPoint origin) {
  if (scale == scale_ && origin == origin_) return;
  const bool rescaled = scale != scale_;
  scale_ = scale;
  origin_ = origin;
  if (rescaled) {
    form_.setFont(Scaled(form_font_, scale));
    form_.setProperty(kZoomProperty, scale);
  }
  for (const Design& design : designs_) Lay(design, rescaled);
}

FormZoom::Design FormZoom::DesignOf(QWidget* widget) {
  Design design{widget, widget->geometry(), widget->font(), {}, {}};
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    design.icon = button->icon();
    design.icon_size = button->iconSize();
  }
  return design;
}

void FormZoom::Lay(const Design& design, bool rescaled) const {
  Place(design);
  if (!rescaled) return;
  QWidget* widget = design.widget;
  widget->setFont(Scaled(design.font, scale_));
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !design.icon.isNull()) {
    button->setIcon(ScaledIcon(design.icon, design.icon_size, scale_));
    button->setIconSize(design.icon_size * scale_);
  }
  if (auto* picture = dynamic_cast<PictureArea*>(widget)) picture->SetScale(scale_);
  if (auto* gauge = dynamic_cast<Gauge*>(widget)) gauge->SetScale(scale_);
  if (auto* list = dynamic_cast<ListBox*>(widget)) list->SetScale(scale_);
}

void FormZoom::MoveControl(QWidget* control, QPoint design_place) {
  for (Design& design : designs_) {
    if (design.widget != control) continue;
    design.place.moveTopLeft(design_place);
    Place(design);
  }
}

// Only the controls that lie on the window itself move with the origin; those
// inside a panel keep their places in it.
void FormZoom::Place(const Design& design) const {
  const QPoint shift = design.widget->parentWidget() == &form_ ? origin_ : QPoint();
  // A label holds its size fixed (see GameLabel); the zoom gives it the new one.
  design.widget->setFixedSize(design.place.size() * scale_);
  design.widget->move(design.place.topLeft() * scale_ + shift);
}

}  // namespace pelun3
