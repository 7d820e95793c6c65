// The text-line format of every file the game reads and writes. A line ends at
// CR LF, at a bare CR or at a bare LF, so a file a player's editor saved with
// other line ends reads as the game wrote it (no line of the game holds a
// control byte). 0x1A or the end of the file ends the file: from there every
// line reads empty and every number 0. The writer puts CR LF after every line.
// The files themselves are read and written by file_reading and file_writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state/file_reading.h"

namespace pelun3 {

class TextLineReader {
 public:
  // Reads from bytes already in memory (the whole file).
  explicit TextLineReader(std::string bytes);

  // Reads the whole file (see ReadFileIfPresent); throws IoError with the
  // errno, ENOENT when it is missing or no regular file.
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

// Collects the bytes of a file, CR LF after each line; the caller writes them
// with WriteFileAtomically, like every file of the game.
class TextLineWriter {
 public:
  void Line(std::string_view text);
  void Number(int32_t value);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace pelun3
