// The checker's verdict as one JSON object on a line, as `pelun3 --verify`
// prints it: text in UTF-8, the name and titles converted from Shift_JIS.
#pragma once

#include <string>

#include "replay/replay_check.h"

namespace pelun3::replay {

std::string CheckResultJson(const CheckResult& result);

}  // namespace pelun3::replay
