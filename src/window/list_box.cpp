#include "window/list_box.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

namespace pelun3 {

// The lines are as high as the font's size, less than its ascent and descent
// together. Centred, as the style draws them, a line's text would reach above
// its row by a pixel or two and be cut there; its ascent starts at the row's
// top instead, where the ink of a full-width character (all a shipped list
// holds) fits whole at every zoom.
class ListBox::FixedHeightLines final : public QStyledItemDelegate {
 public:
  FixedHeightLines(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_ * scale_};
  }
  void SetScale(int scale) { scale_ = scale; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    const QString text = line.text;
    // The style draws the row (its background, the selection, the focus)
    // without the text, and the text is drawn on it.
    line.text.clear();
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &line, painter, widget);
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &line, widget);
    const QFontMetricsF metrics(line.font);
    const bool selected = (line.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (line.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(line.font);
    painter->setPen(
        line.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect inside = room.adjusted(margin, 0, -margin, 0);
    const QString shown = metrics.elidedText(text, line.textElideMode, inside.width());
    painter->drawText(QPoint(inside.left(), option.rect.top() + qCeil(metrics.ascent())), shown);
    painter->restore();
  }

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

void ListBox::DescribeLine(int row, const QString& description) {
  if (QListWidgetItem* line = item(row)) line->setData(Qt::AccessibleDescriptionRole, description);
}

// The view makes the first line current, unselected, when it takes the
// focus, so its own Down would go to the second: with no line selected,
// Down selects the first.
void ListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
      selectedItems().isEmpty() && count() > 0) {
    setCurrentRow(0);
    event->accept();
    emit LineChosenByKeys();
    return;
  }
  const int before = currentRow();
  const bool selected_before = !selectedItems().isEmpty();
  QListWidget::keyPressEvent(event);
  if (currentRow() >= 0 && !selectedItems().isEmpty() &&
      (currentRow() != before || !selected_before)) {
    emit LineChosenByKeys();
  }
}

}  // namespace pelun3
