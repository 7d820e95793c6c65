// Work put after the window's first frame (the sound device and the pads)
// runs once the paint pass that draws that frame has ended, and only once:
// never while the window is hidden, never between two of the pass's paint
// events.
#include "app/after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3::testing {
namespace {

// Notes each paint event of the window's widgets by the widget's name.
class PaintLog final : public QObject {
 public:
  explicit PaintLog(std::vector<std::string>& log) : log_(log) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PaintLog() override { QCoreApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) log_.push_back(watched->objectName().toStdString());
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(AfterFirstFrame, RunsOnceWhenTheFirstPaintPassHasEnded) {
  QWidget window;
  window.setObjectName(QStringLiteral("window"));
  window.resize(120, 80);
  auto* label = new QLabel(QStringLiteral("caption"), &window);
  label->setObjectName(QStringLiteral("label"));
  std::vector<std::string> log;
  const PaintLog paints(log);
  new AfterFirstFrame(window, [&log] { log.emplace_back("call"); });

  QCoreApplication::processEvents();
  EXPECT_TRUE(log.empty()) << "the call ran before the window was shown";

  window.show();
  const auto called = [&log] { return std::count(log.begin(), log.end(), "call"); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return called() == 1; }));
  const std::vector<std::string> first_pass(log.begin(), std::find(log.begin(), log.end(), "call"));
  EXPECT_NE(std::find(first_pass.begin(), first_pass.end(), "window"), first_pass.end());
  EXPECT_NE(std::find(first_pass.begin(), first_pass.end(), "label"), first_pass.end())
      << "the call ran inside the pass, before the label was painted";

  const std::size_t before = log.size();
  label->setText(QStringLiteral("another caption"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() > before; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(called(), 1);
}

}  // namespace
}  // namespace pelun3::testing
