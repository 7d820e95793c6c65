// A path as the game's error boxes show it, in Shift_JIS. A path is bytes:
// the folders a player made are UTF-8 on most desktops, but a folder unpacked
// from a Japanese zip often keeps its Shift_JIS bytes. Each part of the path
// is shown the way it is written.
#pragma once

#include <filesystem>
#include <string>

#include "state/game_error.h"

namespace pelun3 {

// The CP932 text of `path`: a part that is UTF-8 is converted, with "?" for a
// character CP932 cannot show; a part that is no UTF-8 is taken as the
// Shift_JIS bytes it most likely is. Never fails.
std::string PathForMessage(const std::filesystem::path& path);

// `error` with `path` on a second line of its box: how the boxes of the
// player's files say which file failed.
GameError NamingPath(const GameError& error, const std::filesystem::path& path);

}  // namespace pelun3
