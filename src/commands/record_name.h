// The name as the record keeps it. The edit box already limits what the
// player types; this keeps the record file sound whatever reaches the core.
#pragma once

#include <string>
#include <string_view>

namespace pelun3 {

constexpr size_t kNameBytes = 10;

// The Shift_JIS text of the edit box cut to at most 10 bytes, before the first
// character that would not fit whole, and without control characters (a CR
// would end the name's line in my.dat and shift every number after it).
std::string RecordName(std::string_view typed);

}  // namespace pelun3
