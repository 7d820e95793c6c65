/*
 * Picks the storage engine by the address's prefix and opens it: SQLite gets the path alone,
 * PostgreSQL the whole URI.
 */
#include "server/storage.h"

#include "server/postgresql_storage.h"
#include "server/sqlite_storage.h"

namespace pelun3::ranking {

std::unique_ptr<Storage> OpenStorage(const std::string& address, int connections) {
  constexpr std::string_view kSqlite = "sqlite:";
  // A bare "sqlite:" has no path and falls through to the throw.
  if (address.starts_with(kSqlite) && address.size() > kSqlite.size()) {
    return OpenSqliteStorage(address.substr(kSqlite.size()));
  }
  if (address.starts_with("postgresql://") || address.starts_with("postgres://")) {
    return OpenPostgresqlStorage(address, connections);
  }
  throw std::invalid_argument("a database address is sqlite:PATH or postgresql://…, not '" +
                              address + "'");
}

}  // namespace pelun3::ranking
