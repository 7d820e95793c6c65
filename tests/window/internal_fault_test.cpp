// A fault of the program stops a test build where it happens, naming the
// handler, so that no test can pass over it.
#include "window/internal_fault.h"

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

#ifdef PELUN3_FATAL_FAULTS
TEST(InternalFaultDeathTest, AFaultStopsATestBuildNamingTheHandler) {
  EXPECT_DEATH(ReportInternalFault(nullptr, "bouken_bClick", "vector::_M_range_check"),
               "internal fault in bouken_bClick: vector::_M_range_check");
}
#endif

}  // namespace
}  // namespace pelun3
