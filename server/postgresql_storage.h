// The shared engine: PostgreSQL, for a ranking that many servers feed. Each
// server keeps a few connections, each with the statements prepared once.
#pragma once

#include <memory>
#include <string>

#include "server/storage.h"

namespace pelun3::ranking {

// `address` is a libpq connection string or URI. Opens `connections`
// connections (at least one) and migrates the schema, under an advisory
// lock so that servers starting together migrate it once.
std::unique_ptr<Storage> OpenPostgresqlStorage(const std::string& address, int connections);

}  // namespace pelun3::ranking
