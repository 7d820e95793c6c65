// The name rule: which Shift_JIS text a record name may be, as the edit box
// accepts it, and what the record keeps of whatever text reaches the core, so
// the record file stays sound even when the box was bypassed.
#pragma once

#include <string>
#include <string_view>

namespace pelun3 {

constexpr size_t kNameBytes = 10;

// A name the box accepts: at most 10 bytes of whole characters (every lead
// byte followed by a trail byte) and no control character (a CR would end
// the name's line in my.dat and shift every number after it).
bool IsRecordName(std::string_view sjis);

// The text of the edit box as the record keeps it: its control characters
// and the lead bytes not followed by a trail byte left out, cut to 10 bytes
// before the first character that would not fit whole. The result is always
// a name the box accepts, and a name it accepts is kept as it is.
std::string RecordName(std::string_view typed);

}  // namespace pelun3
