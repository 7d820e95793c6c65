// The list of the list panel. The game looks at the selection on every press
// and release of a mouse button, after the list has moved the selection to
// the line under the pointer, so the list reports each of them once handled.
#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

namespace pelun3 {

class ListBox final : public QListWidget {
  Q_OBJECT

 public:
  // Lines of a fixed height in pixels.
  ListBox(QWidget* parent, int line_height);
  // Lines `scale` times as high, for the window at a zoom; the lines and the
  // selection stay.
  void SetScale(int scale);
  // Selects line `row` and tells it as a click on the line does.
  void PickLine(int row);

 signals:
  void MouseButtonHandled();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  class FixedHeightLines;
  FixedHeightLines* lines_;
};

}  // namespace pelun3
