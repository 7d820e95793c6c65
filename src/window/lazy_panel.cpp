/*
 * Builds a panel's parts once, on the first Finish, so SetParts and OnMade must come before it.
 */
#include "window/lazy_panel.h"

#include <utility>

namespace pelun3 {

void LazyPanel::SetParts(std::set<Control> controls, std::function<Parts()> make) {
  controls_ = std::move(controls);
  make_ = std::move(make);
}

void LazyPanel::Finish() {
  if (finished_) return;
  // Set before make_ runs, so a Finish reached from inside it returns at once.
  finished_ = true;
  const Parts parts = make_ ? make_() : Parts();
  if (title_) setTitle(*title_);
  if (made_) made_(parts);
}

void LazyPanel::SetTitle(const QString& title) {
  if (finished_) {
    setTitle(title);
  } else {
    title_ = title;
  }
}

void LazyPanel::setVisible(bool visible) {
  if (visible) Finish();
  QGroupBox::setVisible(visible);
}

}  // namespace pelun3
