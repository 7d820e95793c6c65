// The list of the list panel. The game looks at the selection on every press
// and release of a mouse button, after the list has moved the selection to
// the line under the pointer, so the list reports each of them once handled.
// A line chosen with the keys is reported once per change of line, so that
// the game looks at it as at a press of the mouse.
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
  // What assistive technology says of line `row` beside its text.
  void DescribeLine(int row, const QString& description);

 signals:
  void MouseButtonHandled();
  void LineChosenByKeys();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class FixedHeightLines;
  FixedHeightLines* lines_;
};

}  // namespace pelun3
