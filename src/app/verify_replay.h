// pelun3 --verify FILE: the replay played again headless against the game's
// own tables, its verdict printed as one JSON object. No display, no
// window toolkit, nothing written.
#pragma once

#include <cstdio>
#include <filesystem>

namespace pelun3 {

// Exit status: 0 when the replay reaches the outcome it stores, 1 when it
// does not (the JSON says why), 2 when the file or the tables cannot be read
// (said on `errors`).
int VerifyReplay(const std::filesystem::path& file, const std::filesystem::path& data_folder,
                 std::FILE* out, std::FILE* errors);

}  // namespace pelun3
