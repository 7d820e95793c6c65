// The new-game question on a real X server: Escape and the close box leave it
// standing, and only its buttons answer it.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "e2e_fixture.h"
#include "state/hero_start.h"

namespace pelun3::testing {
namespace {

using Question = EndToEnd;

TEST_F(Question, EscapeAndTheCloseBoxLeaveItOpenAndNoKeepsTheRun) {
  WriteBestScore(999999);
  OpenWindow();
  Click("re");
  // A two-day fight: the run no longer stands where a new game would put it.
  random.Script(5, {1});
  random.Script(11, {0});
  random.Script(19, {0});
  Click("bouken_b");
  const int32_t days_left = form->game().state.tmy.days_left;
  ASSERT_EQ(days_left, kHeroStart.days_left - 2);

  // The box is tried from within its own loop, once it stands on the screen.
  answerer.reset();
  bool asked = false;
  bool open_after_escape = false;
  bool open_after_close = false;
  QTimer tries;
  QObject::connect(&tries, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    tries.stop();
    asked = true;
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    open_after_escape = box->isVisible();
    // What the window manager sends for the close box and Alt+F4.
    box->windowHandle()->close();
    QCoreApplication::processEvents();
    open_after_close = box->isVisible();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QMessageBox::NoRole) {
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(box, button->rect().center()));
      }
    }
  });
  tries.start(5);
  Click("re");

  ASSERT_TRUE(asked);
  EXPECT_TRUE(open_after_escape);
  EXPECT_TRUE(open_after_close);
  EXPECT_EQ(form->game().state.tmy.days_left, days_left) << "No keeps the run";
  EXPECT_TRUE(form->TimerOn(Timer::Timer2));
}

}  // namespace
}  // namespace pelun3::testing
