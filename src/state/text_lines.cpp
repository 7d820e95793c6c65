/*
 * Parses and builds line-based text in memory. The reader fixes its end once, at construction, and
 * each read then moves one shared position towards it, so values must be read in the order they
 * were written. Reading a number consumes its whole line through the line reader before the digits
 * are parsed.
 */
#include "state/text_lines.h"

#include <cerrno>

#include "state/game_error.h"

namespace pelun3 {

namespace {

constexpr char kEndOfFile = 0x1A;
constexpr size_t kNumberBytes = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

TextLineReader::TextLineReader(std::string bytes) : bytes_(std::move(bytes)) {
  end_ = bytes_.find(kEndOfFile);
  if (end_ == std::string::npos) end_ = bytes_.size();
}

TextLineReader TextLineReader::FromFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFileIfPresent(path);
  if (!bytes) throw IoError(ENOENT);
  return TextLineReader(std::move(*bytes));
}

std::string TextLineReader::ReadLine() {
  if (pos_ >= end_) return {};
  size_t line_end = bytes_.find_first_of("\r\n", pos_);
  // A line break found beyond the end mark must not count, or the line would take in the mark and
  // bytes after it.
  if (line_end == std::string::npos || line_end > end_) line_end = end_;
  std::string line = bytes_.substr(pos_, line_end - pos_);
  pos_ = line_end;
  if (pos_ < end_) {
    // An LF after a CR belongs to the same line end.
    const bool cr = bytes_[pos_] == '\r';
    ++pos_;
    if (cr && pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
  }
  return line;
}

int32_t TextLineReader::ReadNumber() {
  int32_t partial = 0;
  return ReadNumber(partial);
}

int32_t TextLineReader::ReadNumber(int32_t& partial) {
  partial = 0;
  while (pos_ < end_ && IsBlank(bytes_[pos_])) ++pos_;
  if (pos_ >= end_) return 0;  // past the end every number reads as 0

  size_t run_end = pos_;
  while (run_end < end_ &&
         run_end - pos_<kNumberBytes&& static_cast<unsigned char>(bytes_[run_end])> ' ') {
    ++run_end;
  }
  const std::string_view run(bytes_.data() + pos_, run_end - pos_);

  // The rest of the line, its line end included, belongs to this number.
  pos_ = run_end;
  // Moving on before parsing means that after a throw the next read starts on the following line.
  // The view stays valid, as only the position changes.
  ReadLine();

  size_t i = 0;
  const bool negative = !run.empty() && run[0] == '-';
  if (!run.empty() && (run[0] == '-' || run[0] == '+')) i = 1;
  int64_t value = 0;
  // An empty run or a lone sign is invalid and leaves 0 in `partial`.
  bool valid = i < run.size();
  for (; i < run.size(); ++i) {
    const char c = run[i];
    const int64_t next = value * 10 + (c - '0');
    // Checked per digit, so "2147483648" stops with 214748364 kept, while "-2147483648" passes.
    if (c < '0' || c > '9' || (negative ? -next < INT32_MIN : next > INT32_MAX)) {
      valid = false;
      break;
    }
    value = next;
  }
  partial = static_cast<int32_t>(negative ? -value : value);
  if (!valid) throw NotANumberError();
  return partial;
}

void TextLineWriter::Line(std::string_view text) {
  bytes_.append(text);
  bytes_.append("\r\n");
}

void TextLineWriter::Number(int32_t value) { Line(std::to_string(value)); }

}  // namespace pelun3
