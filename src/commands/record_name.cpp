// Both halves of the name rule walk the text by the same characters.
#include "commands/record_name.h"

#include "state/sjis.h"

namespace pelun3 {

namespace {

constexpr bool IsCp932TrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

constexpr bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The character at `pos`: its length, and whether a name may hold it. A lead
// byte followed by anything but a trail byte (a CR, say) is a broken
// character of one byte, so the byte after it stays a character of its own.
struct Character {
  size_t length;
  bool allowed;
};

Character CharacterAt(std::string_view text, size_t pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (IsCp932LeadByte(byte)) {
    const bool whole =
        pos + 1 < text.size() && IsCp932TrailByte(static_cast<unsigned char>(text[pos + 1]));
    return whole ? Character{2, true} : Character{1, false};
  }
  return {1, !IsControl(byte)};
}

}  // namespace

bool IsRecordName(std::string_view sjis) {
  if (sjis.size() > kNameBytes) return false;
  for (size_t pos = 0; pos < sjis.size();) {
    const Character character = CharacterAt(sjis, pos);
    if (!character.allowed) return false;
    pos += character.length;
  }
  return true;
}

std::string RecordName(std::string_view typed) {
  std::string name;
  for (size_t pos = 0; pos < typed.size();) {
    const Character character = CharacterAt(typed, pos);
    if (character.allowed) {
      if (name.size() + character.length > kNameBytes) break;
      name.append(typed.substr(pos, character.length));
    }
    pos += character.length;
  }
  return name;
}

}  // namespace pelun3
