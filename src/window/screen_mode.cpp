#include "window/screen_mode.h"

#include <QEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "window/play_choices.h"

namespace pelun3 {

int ZoomThatFits(int wanted, QSize available, QSize frame) {
  for (int zoom = std::clamp(wanted, 1, kMaxZoom); zoom > 1; --zoom) {
    const QSize window = DesignSize() * zoom + frame;
    if (window.width() <= available.width() && window.height() <= available.height()) return zoom;
  }
  return 1;
}

QRect FullScreenGame(QSize screen) {
  const QSize design = DesignSize();
  const int scale =
      std::max(1, std::min(screen.width() / design.width(), screen.height() / design.height()));
  const QSize game = design * scale;
  // Centred where it fits; where it does not, its top left (the picture and
  // the message) stays in sight.
  const QPoint origin(std::max(0, (screen.width() - game.width()) / 2),
                      std::max(0, (screen.height() - game.height()) / 2));
  return {origin, game};
}

QPoint PlaceOnScreen(QRect frame_rect, QRect available) {
  const auto along = [](int start, int length, int area_start, int area_length) {
    return std::max(area_start, std::min(start, area_start + area_length - length));
  };
  return {along(frame_rect.x(), frame_rect.width(), available.x(), available.width()),
          along(frame_rect.y(), frame_rect.height(), available.y(), available.height())};
}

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

int ScreenMode::LargestZoom() const {
  const QScreen* screen = form_.screen();
  if (screen == nullptr) return kMaxZoom;
  return ZoomThatFits(kMaxZoom, screen->availableGeometry().size(), FrameMargins());
}

// What the frame adds to the window; nothing until a window manager has
// framed it.
QSize ScreenMode::FrameMargins() const {
  if (!form_.isVisible()) return {};
  return form_.frameGeometry().size() - form_.size();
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
    const int scale = std::min(zoom_, LargestZoom());
    form_.setFixedSize(DesignSize() * scale);
    curtain_->hide();
    zoom_layout_.Apply(scale, QPoint());
    KeepOnScreen();
    return;
  }
  const QRect game = FullScreenGame(form_.size());
  zoom_layout_.Apply(game.width() / DesignSize().width(), game.topLeft());
  const QRegion around = QRegion(form_.rect()).subtracted(QRegion(game));
  // An empty mask would be no mask at all: the curtain would hide the game.
  if (around.isEmpty()) {
    curtain_->hide();
    return;
  }
  curtain_->setGeometry(form_.rect());
  curtain_->setMask(around);
  curtain_->raise();
  curtain_->show();
}

// The window grows from its top left corner; a window that grew past the
// screen's edge is moved back, its frame whole on the screen's available area.
void ScreenMode::KeepOnScreen() {
  const QScreen* screen = form_.screen();
  if (!form_.isVisible() || screen == nullptr) return;
  const QRect frame_rect(form_.pos(), form_.size() + FrameMargins());
  const QPoint place = PlaceOnScreen(frame_rect, screen->availableGeometry());
  if (place != frame_rect.topLeft()) form_.move(place);
}

}  // namespace pelun3
