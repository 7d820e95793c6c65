#include "window/list_box.h"

namespace pelun3 {

namespace {

class FixedHeightLines final : public QStyledItemDelegate {
 public:
  FixedHeightLines(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

ListBox::ListBox(QWidget* parent, int line_height) : QListWidget(parent) {
  setItemDelegate(new FixedHeightLines(this, line_height));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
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
