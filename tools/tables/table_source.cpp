// Every line is checked before anything is written, so a faulty source fails
// the build instead of shipping a table whose later lines have shifted.
#include "tables/table_source.h"

#include "state/sjis.h"

namespace pelun3::tables {

namespace {

// The views point into source, so its text must outlive them. A newline ends a line and opens
// none: "a\nb\n" and "a\nb" both give two lines, and an empty source gives none.
std::vector<std::string_view> SplitLines(std::string_view source) {
  std::vector<std::string_view> lines;
  while (!source.empty()) {
    const size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // Only one CR is dropped, as half of a CRLF ending; any other stays in the line for
    // ConvertTableSource to reject.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    source.remove_prefix(end + 1);
  }
  return lines;
}

std::string Where(size_t index) { return "line " + std::to_string(index + 1) + ": "; }

}  // namespace

std::vector<std::string> ConvertTableSource(std::string_view utf8_source, size_t line_count) {
  const std::vector<std::string_view> source_lines = SplitLines(utf8_source);
  if (source_lines.size() > line_count) {
    throw TableSourceError(Where(line_count) + "the file holds " + std::to_string(line_count) +
                           " lines, the source has " + std::to_string(source_lines.size()));
  }
  std::vector<std::string> lines;
  lines.reserve(line_count);
  for (size_t i = 0; i < source_lines.size(); ++i) {
    if (source_lines[i].find_first_of("\r\x1A") != std::string_view::npos) {
      throw TableSourceError(Where(i) + "a CR or 0x1A byte would split the line or end the file");
    }
    std::optional<std::string> sjis = Utf8ToCp932(source_lines[i]);
    if (!sjis)
      throw TableSourceError(Where(i) + "not encodable in CP932: " + std::string(source_lines[i]));
    lines.push_back(std::move(*sjis));
  }
  // This can only lengthen the list, since a longer source has already thrown; missing lines at
  // the end become empty strings.
  lines.resize(line_count);
  return lines;
}

}  // namespace pelun3::tables
