// The one exception type of the game: a failure that ends the running handler.
// It carries the Shift_JIS text of the error box that the window shows for it.
#pragma once

#include <stdexcept>
#include <string>

namespace pelun3 {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& sjis_text) : std::runtime_error(sjis_text) {}

  // The text of the error box, in Shift_JIS.
  std::string Text() const { return what(); }
};

// "I/O ｴﾗｰ (n)" for the error number of a failed open, create or write.
GameError IoError(int error_number);

// "入力値が数値ではありません." for a number line that holds no number.
GameError NotANumberError();

// "ﾌｧｲﾙ path は開けません." for a picture file that is missing.
GameError CannotOpenFileError(const std::string& sjis_path);

}  // namespace pelun3
