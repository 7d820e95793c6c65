// A panel of the window whose parts no frame shows before the panel is first
// used, made then: the name entry's headings and name box, the list panel's
// list. Its title waits with them, since a title asks the style, and so the
// face, for its height. Whatever needs a part first (the panel shown, or a
// part the rules set) makes them; a panel shows everything the design gives
// it, however soon it is shown.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/controls.h"

namespace pelun3 {

class LazyPanel final : public QGroupBox {
 public:
  using Parts = std::vector<QWidget*>;

  explicit LazyPanel(QWidget* parent) : QGroupBox(parent) {}

  // The controls of the rules the parts are, and how they are made: `make`
  // makes them in the design's stacking and focus order and gives them.
  void SetParts(std::set<Control> controls, std::function<Parts()> make);
  // Told of the parts once they are made, after the title is shown.
  void OnMade(std::function<void(const Parts&)> made) { made_ = std::move(made); }
  bool Makes(Control control) const { return controls_.contains(control); }

  // Makes the parts now, if they are not made yet.
  void Finish();
  bool Finished() const { return finished_; }

  // The panel's title, shown once the parts are made.
  void SetTitle(const QString& title);

  void setVisible(bool visible) override;

 private:
  std::set<Control> controls_;
  std::function<Parts()> make_;
  std::function<void(const Parts&)> made_;
  std::optional<QString> title_;
  bool finished_ = false;
};

}  // namespace pelun3
