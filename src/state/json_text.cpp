/*
 * Builds the quoted string byte by byte; bytes from 0x80 up pass through unchanged, so multi-byte
 * UTF-8 stays intact.
 */
#include "state/json_text.h"

#include <cstdio>

namespace pelun3 {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace pelun3
