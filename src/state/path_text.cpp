/*
 * Splits a path at its slashes and turns each part into CP932 on its own, so one folder's encoding
 * does not decide another's. Utf8CharacterLength both checks a part and steps through it, and a
 * part that fails goes out byte for byte. NamingPath appends the result to an error's text.
 */
#include "state/path_text.h"

#include <optional>
#include <string_view>

#include "state/sjis.h"

namespace pelun3 {

namespace {

// The length of the UTF-8 character that starts at `at`, or 0 when none does.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and up would pass U+10FFFF.
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = at + 1; i < at + length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string PartForMessage(std::string_view part) {
  std::string text;
  for (std::size_t at = 0; at < part.size();) {
    const std::size_t length = Utf8CharacterLength(part, at);
    // One bad byte discards what was converted so far, so a part never mixes both readings.
    if (length == 0) return std::string(part);  // not UTF-8: Shift_JIS bytes
    const std::optional<std::string> character = Utf8ToCp932(part.substr(at, length));
    text += character ? *character : "?";
    at += length;
  }
  return text;
}

}  // namespace

std::string PathForMessage(const std::filesystem::path& path) {
  const std::string_view bytes = path.native();
  std::string text;
  for (std::size_t at = 0;;) {
    // A Shift_JIS trail byte is 0x40 or above, never '/' (0x2F), so no character is split.
    const std::size_t slash = bytes.find('/', at);
    text += PartForMessage(
        bytes.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
    if (slash == std::string_view::npos) return text;
    text += '/';
    at = slash + 1;
  }
}

GameError NamingPath(const GameError& error, const std::filesystem::path& path) {
  return GameError(error.Text() + "\r" + PathForMessage(path));
}

}  // namespace pelun3
