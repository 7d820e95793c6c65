// The embedded engine: one SQLite file, nothing to set up. Its writes
// serialise on one connection, which one machine's verifications never
// outrun (the replay costs more than the insert).
#pragma once

#include <filesystem>
#include <memory>

#include "server/storage.h"

namespace pelun3::ranking {

// Opens (creating it and its folder when missing) and migrates the file.
std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file);

}  // namespace pelun3::ranking
