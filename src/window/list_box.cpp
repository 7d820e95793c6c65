#include "window/list_box.h"

namespace pelun3 {

class ListBox::FixedHeightLines final : public QStyledItemDelegate {
 public:
  FixedHeightLines(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_ * scale_};
  }
  void SetScale(int scale) { scale_ = scale; }

 private:
  int height_;
  int scale_ = 1;
};

ListBox::ListBox(QWidget* parent, int line_height)
    : QListWidget(parent), lines_(new FixedHeightLines(this, line_height)) {
  setItemDelegate(lines_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::SetScale(int scale) {
  lines_->SetScale(scale);
  // The view keeps the size of its uniform lines until told they changed.
  emit lines_->sizeHintChanged(QModelIndex());
}

void ListBox::PickLine(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentRow(row);
  emit MouseButtonHandled();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  emit MouseButtonHandled();
}

// The second press of a double click arrives as its own event; it is a press
// all the same.
void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit MouseButtonHandled();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  emit MouseButtonHandled();
}

}  // namespace pelun3
