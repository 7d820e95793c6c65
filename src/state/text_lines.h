// The text-line format of every file the game reads and writes. A line ends at
// CR, and an LF right after that CR belongs to the line end; a lone LF is an
// ordinary byte. 0x1A or the end of the file ends the file: from there every
// line reads empty and every number 0. The writer puts CR LF after every line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelun3 {

class TextLineReader {
 public:
  // Reads from bytes already in memory (the whole file).
  explicit TextLineReader(std::string bytes);

  // Opens and reads the whole file; throws IoError with the open's errno.
  static TextLineReader FromFile(const std::filesystem::path& path);

  // The next text line, whole, blanks included.
  std::string ReadLine();

  // The next number: skips blanks, tabs and line ends, takes the run of bytes
  // above the blank (at most 32), and skips the rest of its line. Throws
  // NotANumberError when the run is no whole decimal number; `partial` then
  // receives the value of the digits before the first invalid byte, the way
  // the field at fault keeps it.
  int32_t ReadNumber(int32_t& partial);
  int32_t ReadNumber();

 private:
  std::string bytes_;
  size_t pos_ = 0;
  size_t end_ = 0;  // the first 0x1A, or the size
};

// Collects lines and writes them, CR LF after each, through a temporary file
// in the same folder that is flushed and renamed over the target, so a failed
// write leaves the previous file whole. Throws IoError with the errno.
class TextLineWriter {
 public:
  void Line(std::string_view text);
  void Number(int32_t value);
  const std::string& Bytes() const { return bytes_; }
  void WriteTo(const std::filesystem::path& path) const;

 private:
  std::string bytes_;
};

// Writes bytes to path through a flushed temporary file renamed over it.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file, or nothing when it is not there. Any other
// failure to open or read it throws IoError with the errno.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

}  // namespace pelun3
