// A fault of the program stops a test program where it happens, naming the
// handler, so that no test can pass over it; a player's game shows one plain
// box instead and plays on.
#include "window/internal_fault.h"

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace pelun3::testing {
namespace {

TEST(InternalFaultDeathTest, AFaultStopsATestProgramNamingTheHandler) {
  EXPECT_DEATH(ReportInternalFault(nullptr, "bouken_bClick", "vector::_M_range_check"),
               "internal fault in bouken_bClick: vector::_M_range_check");
}

TEST(InternalFault, APlayersGameShowsOnePlainBoxAndGoesOn) {
  SetInternalFaultsFatal(false);
  BoxCatcher catcher;
  ReportInternalFault(nullptr, "bouken_bClick", "vector::_M_range_check");
  SetInternalFaultsFatal(true);
  ASSERT_EQ(catcher.boxes.size(), 1u);
  EXPECT_EQ(catcher.boxes.front().title, QString::fromUtf8("ペルン3"));
  EXPECT_EQ(catcher.boxes.front().icon, QMessageBox::Critical);
  EXPECT_TRUE(catcher.boxes.front().text.contains(QStringLiteral("bouken_bClick")));
}

}  // namespace
}  // namespace pelun3::testing
