// The game's text is Shift_JIS (code page 932) bytes inside; source literals are
// UTF-8 and are converted once, here, and shown text is converted back to
// Unicode at the window's edge, also here. glibc iconv with "CP932" gives the
// Windows mappings the game's files use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelun3 {

// Whether a byte starts a two-byte character in code page 932.
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The length of the longest start of `text` that holds whole characters and
// at most `max_bytes` bytes.
constexpr std::size_t Cp932WholePrefix(std::string_view text, std::size_t max_bytes) {
  std::size_t length = 0;
  while (length < text.size()) {
    // A lead byte at the very end has no second byte: it stands alone.
    const std::size_t width =
        IsCp932LeadByte(static_cast<unsigned char>(text[length])) && length + 1 < text.size() ? 2
                                                                                              : 1;
    if (length + width > max_bytes) break;
    length += width;
  }
  return length;
}

// The CP932 bytes of a UTF-8 literal of the game. Converted on first use and
// kept, so the returned reference stays valid for the life of the process.
// A literal that CP932 cannot encode is a programming error (std::logic_error).
const std::string& Sjis(std::string_view utf8_literal);

// The CP932 bytes of UTF-8 text, or nothing when a character has no CP932 form
// (or the UTF-8 is malformed). For text typed by the player.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// UTF-8 for display: CR becomes a line break (LF, and CR LF one line break),
// an incomplete character at the very end is dropped, and a byte that starts
// no valid character becomes U+FFFD. Never fails.
std::string Cp932ToUtf8(std::string_view sjis);

}  // namespace pelun3
