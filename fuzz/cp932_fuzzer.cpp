// The two CP932 conversions on arbitrary bytes. Showing Shift_JIS text never
// fails and always gives well-formed UTF-8; whatever it shows without a
// replacement character converts back to the same text; and the conversion
// of typed text either refuses or gives bytes that show as that text, one
// character for each character typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "state/sjis.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = byte(i + k);
      if (k == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

size_t CodePoints(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The line breaks as the display makes them: CR LF and a lone CR become LF.
std::string FoldLineBreaks(std::string_view text) {
  std::string folded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      folded.push_back(text[i]);
      continue;
    }
    folded.push_back('\n');
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return folded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The input as Shift_JIS text from a file.
  const std::string shown = pelun3::Cp932ToUtf8(bytes);
  FUZZ_CHECK(IsWellFormedUtf8(shown));
  FUZZ_CHECK(shown.find('\r') == std::string::npos);
  if (shown.find(kReplacement) == std::string::npos) {
    const std::optional<std::string> back = pelun3::Utf8ToCp932(shown);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(pelun3::Cp932ToUtf8(*back) == shown);
  }

  // The input as text typed by the player.
  const std::optional<std::string> typed = pelun3::Utf8ToCp932(bytes);
  if (!IsWellFormedUtf8(bytes)) FUZZ_CHECK(!typed.has_value());
  if (typed.has_value()) {
    const std::string typed_shown = pelun3::Cp932ToUtf8(*typed);
    FUZZ_CHECK(typed_shown.find(kReplacement) == std::string::npos);
    // Every typed character stays a character (some map to a look-alike).
    FUZZ_CHECK(CodePoints(typed_shown) == CodePoints(FoldLineBreaks(bytes)));
    FUZZ_CHECK(pelun3::Utf8ToCp932(typed_shown) == FoldLineBreaks(*typed));
  }
  return 0;
}
