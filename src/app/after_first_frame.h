// Work that no frame shows before the player acts, put after the window's
// first frame: the first paint event of any of the window's widgets posts
// the call, below the events' normal priority, so it runs once the pass that
// paints the frame has sent it, and after whatever else is already waiting.
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace pelun3 {

class AfterFirstFrame final : public QObject {
 public:
  // Belongs to `window`; `call` runs once at most.
  AfterFirstFrame(QWidget& window, std::function<void()> call);

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void()> call_;
};

}  // namespace pelun3
