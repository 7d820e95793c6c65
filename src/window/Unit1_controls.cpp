// TForm1 as the rules see its controls: captions, colours, states, gauges,
// timers, the list of the list panel and the modal boxes.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "window/Unit1.h"
#include "window/calm_name.h"
#include "window/game_label.h"
#include "window/gauge.h"
#include "window/lazy_panel.h"
#include "window/list_box.h"
#include "window/message_boxes.h"
#include "window/qt_text.h"

namespace pelun3 {

namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace

// The status refresh sets most captions every 10 ms, mostly to the text they
// already have; those cost nothing. The name box is always written, since
// the player may have typed since.
void TForm1::SetCaption(Control control, const std::string& text) {
  const auto kept = captions_.find(control);
  if (control != Control::entry_l && kept != captions_.end() && kept->second == text) return;
  captions_[control] = text;
  ShowCaption(control, text);
}

// A part its panel has not made yet shows its caption once it is made.
void TForm1::ShowCaption(Control control, const std::string& text) {
  QWidget* widget = controls_.Of(control);
  if (widget == nullptr) return;
  // Every label of the window is a GameLabel (form_design makes them).
  if (auto* label = dynamic_cast<GameLabel*>(widget)) {
    label->SetCaption(text);
    if (control == Control::score_l) score_name_->Offer(label->text());
    return;
  }
  const QString shown = ToQt(text);
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(shown);
  } else if (auto* panel = dynamic_cast<LazyPanel*>(widget)) {
    panel->SetTitle(shown);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(shown);
  }
}

// The name box gives what the player typed; its validator lets only text
// with a Shift_JIS form in. Before it is made, nothing can have been typed:
// it would give the text it was set to.
std::string TForm1::Caption(Control control) const {
  const auto kept = captions_.find(control);
  const std::string caption = kept == captions_.end() ? std::string() : kept->second;
  if (control != Control::entry_l) return caption;
  const QString typed = controls_.entry_l != nullptr ? controls_.entry_l->text() : ToQt(caption);
  return FromQt(typed).value_or(std::string());
}

void TForm1::SetMessageColour(Rgb colour) {
  QPalette palette = controls_.moji_l->palette();
  palette.setColor(QPalette::WindowText, ToQColor(colour));
  controls_.moji_l->setPalette(palette);
}

// A control's own flags, as the design sets them: a button inside a hidden
// panel still counts as visible.
void TForm1::SetEnabled(Control control, bool enabled) {
  controls_.Made(control)->setEnabled(enabled);
  if (control == Control::re && enabled && focus_to_re_) {
    focus_to_re_ = false;
    controls_.re->setFocus(Qt::OtherFocusReason);
  }
}
// The name box and the list, before they are made, have a new control's
// flags: enabled and not hidden.
bool TForm1::Enabled(Control control) const {
  const QWidget* widget = controls_.Of(control);
  return widget == nullptr || widget->isEnabledTo(widget->parentWidget());
}
void TForm1::SetVisible(Control control, bool visible) {
  QWidget* widget = controls_.Made(control);
  // The entry panel that held the focus hides before OK enables re; left to
  // itself the focus would fall onto the unseen reset button, and the next
  // Enter would wipe the record just entered. It goes to re once enabled.
  if (control == Control::entry_box && !visible && widget->isAncestorOf(focusWidget())) {
    focus_to_re_ = true;
  }
  widget->setVisible(visible);
  PassOverCoveredButtons();
}

// A button that another lies over whole (SHOP and ITEM while the training is
// offered) cannot be seen or clicked, so Tab passes it over meanwhile; a
// focus it held goes to the button over it.
void TForm1::PassOverCoveredButtons() {
  const QObjectList& stack = children();
  for (qsizetype at = 0; at < stack.size(); ++at) {
    auto* button = qobject_cast<QPushButton*>(stack[at]);
    if (button == nullptr) continue;
    QWidget* cover = nullptr;
    for (qsizetype above = at + 1; above < stack.size() && cover == nullptr; ++above) {
      auto* widget = qobject_cast<QWidget*>(stack[above]);
      // The focus frame lies over what it frames, but lets every click through.
      if (widget != nullptr && !widget->isHidden() &&
          !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
          widget->geometry().contains(button->geometry())) {
        cover = widget;
      }
    }
    button->setFocusPolicy(cover != nullptr ? Qt::NoFocus : Qt::StrongFocus);
    if (cover != nullptr && button->hasFocus()) cover->setFocus(Qt::OtherFocusReason);
  }
}
bool TForm1::Visible(Control control) const {
  const QWidget* widget = controls_.Of(control);
  return widget == nullptr || !widget->isHidden();
}

void TForm1::SetGauge(Control gauge, int32_t max, int32_t progress) {
  if (auto* bar = dynamic_cast<Gauge*>(controls_.Of(gauge))) bar->SetRange(max, progress);
}

void TForm1::SetGaugeColours(Control gauge, Rgb bar, Rgb background) {
  if (auto* widget = dynamic_cast<Gauge*>(controls_.Of(gauge))) {
    widget->SetColours(ToQColor(bar), ToQColor(background));
  }
}

CaughtUpTimer& TForm1::CaughtUpOf(Timer timer) const {
  return timer == Timer::Timer2 ? pacer_.Refresh() : pacer_.Title();
}

// Timer2 and Timer3 are the pacer's. The title's frames go once the flicker
// stops.
void TForm1::SetTimer(Timer timer, bool on) {
  if (timer != Timer::Timer1) {
    if (on) {
      CaughtUpOf(timer).start();
    } else {
      CaughtUpOf(timer).stop();
    }
    if (timer == Timer::Timer3 && !on) title_frames_.LetGo();
  } else if (!on) {
    timer1_->stop();
  } else if (!timer1_->isActive()) {
    timer1_->start();
  }
}

bool TForm1::TimerOn(Timer timer) const {
  return timer == Timer::Timer1 ? timer1_->isActive() : CaughtUpOf(timer).isActive();
}

void TForm1::ListClear() {
  List().clear();
  list_lines_.clear();
}

void TForm1::ListAppend(const std::string& line) {
  List().addItem(ToQt(line));
  list_lines_.push_back(line);
}

int32_t TForm1::ListCount() const { return static_cast<int32_t>(list_lines_.size()); }

// A list not made yet has no selection.
int32_t TForm1::ListSelection() const {
  if (controls_.list == nullptr) return -1;
  const QModelIndexList selected = controls_.list->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void TForm1::SetListSelection(int32_t position) {
  if (position < 0 || position >= ListCount()) {
    if (controls_.list != nullptr) controls_.list->selectionModel()->clear();
  } else {
    List().setCurrentRow(position);
  }
}

std::string TForm1::ListLine(int32_t position) const {
  if (position < 0 || position >= ListCount()) return {};
  return list_lines_[static_cast<size_t>(position)];
}

// The ticks go on behind a box (the pacer sees it close).
bool TForm1::AskYesNo(const std::string& question) { return AskYesNoBox(this, question); }

void TForm1::ShowMessage(const std::string& message) { ShowMessageBox(this, message); }

}  // namespace pelun3
