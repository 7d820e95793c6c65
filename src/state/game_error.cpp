/*
 * Builds the error-box texts: fixed wording passes through Sjis, while the number and the path are
 * appended without conversion.
 */
#include "state/game_error.h"

#include "state/sjis.h"

namespace pelun3 {

GameError IoError(int error_number) {
  return GameError(Sjis("I/O ｴﾗｰ (") + std::to_string(error_number) + ")");
}

GameError NotANumberError() { return GameError(Sjis("入力値が数値ではありません.")); }

GameError CannotOpenFileError(const std::string& sjis_path) {
  return GameError(Sjis("ﾌｧｲﾙ ") + sjis_path + Sjis(" は開けません."));
}

}  // namespace pelun3
