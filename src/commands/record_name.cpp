// Cutting a Shift_JIS name to the record's ten bytes.
#include "commands/record_name.h"

#include "state/sjis.h"

namespace pelun3 {

std::string RecordName(std::string_view typed) {
  std::string name;
  size_t pos = 0;
  while (pos < typed.size()) {
    const auto byte = static_cast<unsigned char>(typed[pos]);
    const size_t length = IsCp932LeadByte(byte) ? 2 : 1;
    // A lead byte without its trail byte at the very end is no character.
    if (pos + length > typed.size() || name.size() + length > kNameBytes) break;
    // Trail bytes are 0x40 and above, so a byte below 0x20 is a character of
    // its own.
    if (byte >= 0x20 && byte != 0x7F) name.append(typed.substr(pos, length));
    pos += length;
  }
  return name;
}

}  // namespace pelun3
