// The window tests run inside one QApplication on the offscreen platform,
// with SDL's silent dummy sound driver, unless the environment asks for more.
// A fault of the program stops the test where it happens. When a test first
// fails, the tree of widgets on the screen is printed: what a player would
// have seen at that moment.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

#include <gtest/gtest.h>

#include "window/internal_fault.h"

namespace {

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* panel = qobject_cast<const QGroupBox*>(widget)) return panel->title();
  if (const auto* box = qobject_cast<const QMessageBox*>(widget)) return box->text();
  return widget->isWindow() ? widget->windowTitle() : QString();
}

void PrintTree(const QWidget* widget, int depth) {
  const QRect place = widget->geometry();
  std::fprintf(stderr, "%*s%s \"%s\" %dx%d+%d+%d%s%s \"%s\"\n", depth * 2, "",
               widget->metaObject()->className(), qPrintable(widget->objectName()), place.width(),
               place.height(), place.x(), place.y(), widget->isVisible() ? "" : " hidden",
               widget->isEnabled() ? "" : " disabled", qPrintable(TextOf(widget).left(60)));
  for (const QObject* child : widget->children()) {
    if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isWindow()) {
      PrintTree(w, depth + 1);
    }
  }
}

class WidgetTreeOnFailure : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { printed_ = false; }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || printed_) return;
    printed_ = true;
    std::fprintf(stderr, "--- the widgets on the screen at the first failure:\n");
    for (const QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) PrintTree(top, 0);
    }
  }
  bool printed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication application(argc, argv);
  // A fault of the program stops the test where it happens.
  pelun3::SetInternalFaultsFatal(true);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WidgetTreeOnFailure);
  return RUN_ALL_TESTS();
}
