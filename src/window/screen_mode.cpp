#include "window/screen_mode.h"

#include <QEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "window/play_choices.h"

namespace pelun3 {

ScreenMode::ScreenMode(QWidget& form, const FormControls& controls)
    : QObject(&form), form_(form), zoom_layout_(form, controls), curtain_(new QWidget(&form)) {
  curtain_->setObjectName(QStringLiteral("curtain"));
  QPalette black;
  black.setColor(QPalette::Window, Qt::black);
  curtain_->setPalette(black);
  curtain_->setAutoFillBackground(true);
  curtain_->hide();
  form.installEventFilter(this);
}

void ScreenMode::SetZoom(int zoom) {
  zoom = std::clamp(zoom, 1, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  if (!full_screen_) LayOut();
}

void ScreenMode::SetFullScreen(bool full_screen) {
  if (full_screen == full_screen_) return;
  full_screen_ = full_screen;
  if (full_screen) {
    window_place_ = form_.pos();
    form_.setMinimumSize(0, 0);
    form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form_.setWindowState(form_.windowState() | Qt::WindowFullScreen);
    if (form_.isVisible()) FillScreen();
    LayOut();
  } else {
    form_.setWindowState(form_.windowState() & ~Qt::WindowFullScreen);
    LayOut();
    if (form_.isVisible()) form_.move(window_place_);
  }
}

void ScreenMode::MoveControl(QWidget* control, QPoint design_place) {
  zoom_layout_.MoveControl(control, design_place);
}

// An X server without a window manager leaves a window's size as it is when
// the window asks for the full screen.
void ScreenMode::FillScreen() { form_.setGeometry(form_.screen()->geometry()); }

bool ScreenMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && full_screen_) {
    if (event->type() == QEvent::Resize) LayOut();
    if (event->type() == QEvent::Show) FillScreen();
  }
  return QObject::eventFilter(watched, event);
}

// In a window the game fills it from the top left; on the full screen it
// stands in the middle at the largest whole zoom the screen holds.
void ScreenMode::LayOut() {
  if (!full_screen_) {
    form_.setFixedSize(DesignSize() * zoom_);
    curtain_->hide();
    zoom_layout_.Apply(zoom_, QPoint());
    return;
  }
  const QSize screen = form_.size();
  const QSize design = DesignSize();
  const int scale =
      std::max(1, std::min(screen.width() / design.width(), screen.height() / design.height()));
  const QSize game = design * scale;
  const QPoint origin((screen.width() - game.width()) / 2, (screen.height() - game.height()) / 2);
  zoom_layout_.Apply(scale, origin);
  curtain_->setGeometry(form_.rect());
  curtain_->setMask(QRegion(form_.rect()).subtracted(QRegion(QRect(origin, game))));
  curtain_->raise();
  curtain_->show();
}

}  // namespace pelun3
