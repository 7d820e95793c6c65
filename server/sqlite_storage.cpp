/*
 * Stores runs in one SQLite file through a single connection and a set of statements prepared once
 * and reused. Opening goes in a fixed order: create the folder, open the connection, migrate the
 * schema, then prepare the statements, which need the runs table to exist. Each operation of
 * SqliteStorage takes the mutex, resets and binds its statement, steps it and reads what came.
 * SQLite failures surface as StorageError.
 */
#include "server/sqlite_storage.h"

#include <mutex>
#include <string>
#include <system_error>

#include <sqlite3.h>

namespace pelun3::ranking {
namespace {

// Each entry moves the schema one version on; the file's user_version says
// how many have run. Entries are only ever appended.
constexpr const char* kMigrations[] = {
    "CREATE TABLE runs ("
    "  id INTEGER PRIMARY KEY,"
    "  digest TEXT NOT NULL UNIQUE,"
    "  name BLOB NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  titles BLOB NOT NULL,"
    "  days_left INTEGER NOT NULL,"
    "  received_us INTEGER NOT NULL,"
    "  replay BLOB NOT NULL);"
    "CREATE INDEX runs_rank_order ON runs (score DESC, received_us, id);"
    "CREATE INDEX runs_received ON runs (received_us);",
};
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

// EntryFrom reads these columns by index, so the order has to change in both places together.
constexpr const char* kEntryColumns =
    "id, name, score, level, titles, days_left, received_us, digest";

// Owns one prepared statement. A use runs Reset, the binds counted from 1, Step, and then Integer
// or Bytes counted from 0 while the row is current.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) !=
        SQLITE_OK) {
      throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Starts a use: clears the bindings of the last.
  Statement& Reset() {
    // SQLite refuses to bind on a statement that was stepped and not reset, so the reset comes
    // first. Cleared parameters read as NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  Statement& BindBlob(int index, std::string_view bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& BindText(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
  }
  // Whether a row came; throws on an error.
  bool Step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status == SQLITE_DONE) return false;
    throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)));
  }
  int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Bytes(int column) const {
    // SQLite gives a null pointer for a NULL or a zero-length blob; both become an empty string.
    // The length is asked for after the pointer, since fetching the blob may convert the value.
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr ? std::string() : std::string(static_cast<const char*>(data), size);
  }

 private:
  void Check(int status) {
    if (status != SQLITE_OK) throw StorageError(std::string("sqlite: ") + sqlite3_errstr(status));
  }
  sqlite3_stmt* statement_ = nullptr;
};

RunEntry EntryFrom(const Statement& row) {
  RunEntry entry;
  entry.id = row.Integer(0);
  entry.name = row.Bytes(1);
  entry.score = static_cast<int32_t>(row.Integer(2));
  entry.level = static_cast<int32_t>(row.Integer(3));
  entry.titles = row.Bytes(4);
  entry.days_left = static_cast<int32_t>(row.Integer(5));
  entry.received_us = row.Integer(6);
  entry.digest = row.Bytes(7);
  return entry;
}

class Connection {
 public:
  explicit Connection(const std::filesystem::path& file) {
    const int status = sqlite3_open_v2(
        file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    // A failed open can still leave a handle, which has to be closed here because the destructor
    // does not run when the constructor throws. The message is copied before the close frees it.
    if (status != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(status);
      sqlite3_close(db_);
      throw StorageError("sqlite: " + file.string() + ": " + message);
    }
    // Another process on the same file (a second server, a backup) waits
    // for the lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* get() const { return db_; }
  // Statements without parameters: the schema and the transaction's edges.
  void Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw StorageError("sqlite: " + message);
    }
  }

 private:
  sqlite3* db_ = nullptr;
};

void Migrate(Connection& connection) {
  // The journal in WAL mode lets the page be read while a run is stored.
  connection.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  // Taking the write lock before reading the version stops two processes on a new file from both
  // finding 0 and both creating the table.
  connection.Execute("BEGIN IMMEDIATE");
  try {
    Statement version(connection.get(), "PRAGMA user_version");
    version.Step();
    const int64_t found = version.Integer(0);
    if (found > kSchemaVersion) {
      throw StorageError("the database's schema version " + std::to_string(found) +
                         " is newer than this server's " + std::to_string(kSchemaVersion));
    }
    // A new file at version 0 runs entry 0 and is then marked 1; a file already at 1 runs none.
    for (int64_t step = found; step < kSchemaVersion; ++step) connection.Execute(kMigrations[step]);
    if (found != kSchemaVersion) {
      connection.Execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    }
    connection.Execute("COMMIT");
  } catch (...) {
    // The result is ignored so that the first error, not the rollback's, reaches the caller.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

class SqliteStorage final : public Storage {
 public:
  // Members are initialised in declaration order; migrated_ serves to run Migrate, through the
  // comma operator, after the connection opens and before the statements are prepared.
  explicit SqliteStorage(const std::filesystem::path& file)
      : connection_(file),
        migrated_((Migrate(connection_), true)),
        insert_(connection_.get(),
                "INSERT INTO runs (digest, name, score, level, titles, days_left, received_us, "
                "replay) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                "ON CONFLICT (digest) DO NOTHING RETURNING id"),
        by_digest_(connection_.get(),
                   std::string("SELECT ") + kEntryColumns + " FROM runs WHERE digest = ?1"),
        rank_(connection_.get(),
              "SELECT COUNT(*) FROM runs WHERE received_us >= ?1 AND (score > ?2 OR (score = ?2 "
              "AND (received_us < ?3 OR (received_us = ?3 AND id < ?4))))"),
        page_(connection_.get(), std::string("SELECT ") + kEntryColumns +
                                     " FROM runs WHERE received_us >= ?1 ORDER BY score DESC, "
                                     "received_us, id LIMIT ?2 OFFSET ?3"),
        count_(connection_.get(), "SELECT COUNT(*) FROM runs WHERE received_us >= ?1"),
        replay_(connection_.get(), "SELECT replay FROM runs WHERE id = ?1"),
        ping_(connection_.get(), "SELECT 1") {}

  std::pair<RunEntry, bool> Add(const RunEntry& run, std::string_view replay) override {
    std::lock_guard lock(mutex_);
    insert_.Reset()
        .BindText(1, run.digest)
        .BindBlob(2, run.name)
        .Bind(3, run.score)
        .Bind(4, run.level)
        .BindBlob(5, run.titles)
        .Bind(6, run.days_left)
        .Bind(7, run.received_us)
        .BindBlob(8, replay);
    // RETURNING gives a row only when the insert took place. A digest already stored gives none,
    // and the existing entry is read below.
    if (insert_.Step()) {
      RunEntry stored = run;
      stored.id = insert_.Integer(0);
      // An insert outside a transaction commits when its statement finishes, so stopping at the
      // returned row would leave it uncommitted.
      insert_.Step();  // runs the statement to its end
      return {stored, true};
    }
    by_digest_.Reset().BindText(1, run.digest);
    if (!by_digest_.Step()) throw StorageError("sqlite: a run vanished while it was stored");
    return {EntryFrom(by_digest_), false};
  }

  // The place is one more than the number of runs ahead. For a run of score 500 received at 20,
  // runs of 600, of 500 at 10 and of 500 at 30 put two ahead, so it is third. The comparison has
  // to match the ORDER BY of page_.
  int64_t RankOf(const RunEntry& entry, int64_t since_us) override {
    std::lock_guard lock(mutex_);
    rank_.Reset()
        .Bind(1, since_us)
        .Bind(2, entry.score)
        .Bind(3, entry.received_us)
        .Bind(4, entry.id);
    rank_.Step();
    return rank_.Integer(0) + 1;
  }

  std::vector<RunEntry> Page(int64_t since_us, int64_t offset, int64_t limit) override {
    std::lock_guard lock(mutex_);
    std::vector<RunEntry> entries;
    // The SQL has LIMIT before OFFSET, so limit is parameter 2 although offset comes first in the
    // signature.
    page_.Reset().Bind(1, since_us).Bind(2, limit).Bind(3, offset);
    while (page_.Step()) entries.push_back(EntryFrom(page_));
    return entries;
  }

  int64_t Count(int64_t since_us) override {
    std::lock_guard lock(mutex_);
    count_.Reset().Bind(1, since_us);
    count_.Step();
    return count_.Integer(0);
  }

  std::optional<std::string> Replay(int64_t id) override {
    std::lock_guard lock(mutex_);
    replay_.Reset().Bind(1, id);
    // No row means an unknown id, which stays distinct from a stored replay of zero bytes.
    if (!replay_.Step()) return std::nullopt;
    return replay_.Bytes(0);
  }

  void Ping() override {
    std::lock_guard lock(mutex_);
    ping_.Reset().Step();
  }

 private:
  // Held through a whole use, since the bindings and the current row belong to the shared
  // statement.
  std::mutex mutex_;
  // Must stay above the statements: destruction runs in reverse, so they are finalised before the
  // connection closes.
  Connection connection_;
  bool migrated_;
  Statement insert_, by_digest_, rank_, page_, count_, replay_, ping_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    std::error_code error;
    // The error_code overload lets a failure leave as StorageError; a folder that already exists
    // is no error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
      throw StorageError("sqlite: " + file.parent_path().string() + ": " + error.message());
  }
  return std::make_unique<SqliteStorage>(file);
}

}  // namespace pelun3::ranking
