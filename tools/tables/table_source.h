// Turns the UTF-8 source of one of the game's text files into its lines as
// Shift_JIS, one line of the source per line of the file, padded with empty
// lines to the file's length.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelun3::tables {

// A source the game could not read back as written: too many lines, a
// character CP932 cannot encode, or a byte that would end a line (CR) or the
// file (0x1A) early. The text names the 1-based source line.
class TableSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines end at LF; a CR right before the LF belongs to the line end, so a
// source saved with CR LF reads the same. A final LF ends the last line and
// does not start another one.
std::vector<std::string> ConvertTableSource(std::string_view utf8_source, size_t line_count);

}  // namespace pelun3::tables
