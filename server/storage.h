// The ranking's storage: one small interface, two engines behind it (SQLite
// for one machine, PostgreSQL for many servers on one database). Every engine
// creates and migrates its own schema when it opens, and reaches the data
// through prepared statements only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelun3::ranking {

// The database failed (gone, full, refused): the request cannot be served,
// whatever it was. Its text is for the log, not for the client.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunEntry {
  int64_t id = 0;
  std::string name;  // Shift_JIS bytes, stored as they came
  int32_t score = 0;
  int32_t level = 0;
  std::string titles;  // Shift_JIS
  int32_t days_left = 0;
  int64_t received_us = 0;  // microseconds since 1970, UTC
  std::string digest;
};

class Storage {
 public:
  virtual ~Storage() = default;

  // Stores `run` (its id ignored) with the replay's bytes, unless a run with
  // the same digest is stored already. Returns the stored entry and whether
  // this call stored it. Safe under concurrent calls with the same digest.
  virtual std::pair<RunEntry, bool> Add(const RunEntry& run, std::string_view replay) = 0;

  // Ranking order: higher score first, then the earlier received, then the
  // lower id. Only runs received at or after `since_us` take part.
  // The place of `entry` among them, 1 for the first.
  virtual int64_t RankOf(const RunEntry& entry, int64_t since_us) = 0;
  // `limit` entries from place `offset` + 1 on.
  virtual std::vector<RunEntry> Page(int64_t since_us, int64_t offset, int64_t limit) = 0;
  virtual int64_t Count(int64_t since_us) = 0;

  // The stored bytes of a replay.
  virtual std::optional<std::string> Replay(int64_t id) = 0;

  // Throws StorageError when the database does not answer.
  virtual void Ping() = 0;
};

// "sqlite:PATH" or "postgresql://…" (also "postgres://…", any libpq
// connection URI). Creates or migrates the schema. Throws StorageError when
// the database cannot be opened or its schema is newer than this program's,
// std::invalid_argument for an address of neither kind. A PostgreSQL
// storage keeps `connections` connections.
std::unique_ptr<Storage> OpenStorage(const std::string& address, int connections);

}  // namespace pelun3::ranking
