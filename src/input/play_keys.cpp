/*
 * Turns each of the player's keys into a window-wide shortcut, owned by the form, that calls one
 * function of a shared PlayKeyActions.
 */
#include "input/play_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <memory>

namespace pelun3 {

namespace {

void Bind(QWidget& form, const QKeySequence& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(keys, &form);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

}  // namespace

void BindPlayKeys(QWidget& form, int max_zoom, PlayKeyActions actions) {
  // Each shortcut's lambda holds a share, so the actions outlive this call and last as long as the
  // shortcuts.
  const auto shared = std::make_shared<PlayKeyActions>(std::move(actions));
  // Key_0 to Key_9 are consecutive and end there, so `max_zoom` may be at most 9.
  for (int zoom = 1; zoom <= max_zoom; ++zoom) {
    Bind(form, QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + zoom)),
         [shared, zoom] { shared->zoom(zoom); });
  }
  // Key_Return is the main key, Key_Enter the one on the number pad.
  for (const QKeyCombination keys :
       {QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::ALT, Qt::Key_Return),
        QKeyCombination(Qt::ALT, Qt::Key_Enter)}) {
    Bind(form, QKeySequence(keys), [shared] { shared->toggle_full_screen(); });
  }
  Bind(form, QKeySequence(Qt::Key_M), [shared] { shared->toggle_mute(); });
  Bind(form, QKeySequence(Qt::Key_Minus), [shared] { shared->step_volume(-1); });
  // On many layouts + is Shift and =, so = alone works too.
  for (const Qt::Key louder : {Qt::Key_Plus, Qt::Key_Equal}) {
    Bind(form, QKeySequence(louder), [shared] { shared->step_volume(1); });
  }
  Bind(form, QKeySequence(Qt::Key_R), [shared] { shared->repeat_last_outcome(); });
  Bind(form, QKeySequence(Qt::Key_F), [shared] { shared->toggle_flashing(); });
}

}  // namespace pelun3
