// The record reset from the keyboard on the title screen: BitBtn1 lies below
// the client area, out of the mouse's reach, yet one Tab from the restart
// button reaches it and Space presses it.
#include <QTest>
#include <QWindow>

#include "e2e_fixture.h"

namespace pelun3::testing {
namespace {

using RecordReset = EndToEnd;

// The keys go to the window as the X server delivers them, to the window's own
// focus: a bare X server activates no window, and the focus within the window
// is all that the keys need.
TEST_F(RecordReset, TabThenSpaceOnTheTitleScreenResetsTheRecord) {
  WriteBestScore(1234);
  OpenWindow();
  ASSERT_EQ(form->focusWidget(), Find("re"));
  QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(form->focusWidget(), Find("BitBtn1"));
  QTest::keyClick(form->windowHandle(), Qt::Key_Space);

  const QStringList record = FileLines(folder.Data("my.dat"));
  ASSERT_GE(record.size(), 18);
  EXPECT_EQ(record[0], QString::fromUtf8("？？？？"));
  EXPECT_EQ(record[17], QStringLiteral("0")) << "the best score";
  EXPECT_TRUE(answerer->boxes.empty()) << "the reset asks and tells nothing";
  EXPECT_TRUE(form->TimerOn(Timer::Timer3)) << "still the title screen";
  EXPECT_FALSE(form->TimerOn(Timer::Timer2));
}

}  // namespace
}  // namespace pelun3::testing
