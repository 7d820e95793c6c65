/*
 * Stores runs in PostgreSQL through libpq and answers rank, page and count queries over them. The
 * constructor opens the connections one after another, migrates the schema on the first and
 * prepares the same named statements on each. Every storage call then borrows one connection
 * through a Lease, which keeps two threads off the same connection, runs its statements by name
 * and turns rows into RunEntry values. The list of idle connections is the state the calling
 * threads share, guarded by one mutex. A statement that fails throws StorageError from
 * Connection::Checked, and the Lease still hands its connection back.
 */
#include "server/postgresql_storage.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <libpq-fe.h>

namespace pelun3::ranking {
namespace {

// Each entry moves the schema one version on; schema_version holds how many
// have run. Entries are only ever appended.
constexpr const char* kMigrations[] = {
    "CREATE TABLE runs ("
    "  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    "  digest TEXT NOT NULL UNIQUE,"
    "  name BYTEA NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  titles BYTEA NOT NULL,"
    "  days_left INTEGER NOT NULL,"
    "  received_us BIGINT NOT NULL,"
    "  replay BYTEA NOT NULL);"
    "CREATE INDEX runs_rank_order ON runs (score DESC, received_us, id);"
    "CREATE INDEX runs_received ON runs (received_us);",
};
// The number of entries, so it rises by itself when a migration is appended; with the one entry
// here it is 1.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));
// Any fixed number: the lock that one migrating server holds.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7352001)";

// EntryFrom reads these by position, 0 for id up to 7 for digest, so the order here and the
// indexes there must change together.
constexpr const char* kEntryColumns =
    "id, name, score, level, titles, days_left, received_us, digest";

struct Prepared {
  const char* name;
  std::string sql;
};
// The statements each connection prepares, built at the first call and kept for the life of the
// process. "insert" returns no row when the digest is already stored, which is how Add notices a
// repeat. "rank" counts the runs ahead of a given one with the same order that "page" sorts by
// (higher score, then earlier receipt, then lower id); if one changes without the other, ranks and
// page positions disagree.
const std::vector<Prepared>& Statements() {
  static const std::vector<Prepared> statements = {
      {"insert",
       "INSERT INTO runs (digest, name, score, level, titles, days_left, received_us, replay) "
       "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (digest) DO NOTHING RETURNING id"},
      {"by_digest", std::string("SELECT ") + kEntryColumns + " FROM runs WHERE digest = $1"},
      {"rank",
       "SELECT COUNT(*) FROM runs WHERE received_us >= $1 AND (score > $2 OR (score = $2 AND "
       "(received_us < $3 OR (received_us = $3 AND id < $4))))"},
      {"page", std::string("SELECT ") + kEntryColumns +
                   " FROM runs WHERE received_us >= $1 ORDER BY score DESC, received_us, id "
                   "LIMIT $2 OFFSET $3"},
      {"count", "SELECT COUNT(*) FROM runs WHERE received_us >= $1"},
      {"replay", "SELECT replay FROM runs WHERE id = $1"},
      {"ping", "SELECT 1"},
  };
  return statements;
}

// Owns one PGresult. A move leaves null behind, and PQclear ignores null, so the result is freed
// once.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  Result& operator=(Result&&) = delete;

  PGresult* get() const { return result_; }
  int Rows() const { return PQntuples(result_); }
  // Reads a column in the text format. A NULL column reads as an empty string, on which std::stoll
  // throws, so the queries must yield a number here, as COALESCE does in Migrate.
  int64_t Integer(int row, int column) const {
    return std::stoll(PQgetvalue(result_, row, column));
  }
  std::string Text(int row, int column) const {
    return std::string(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
  }
  // A bytea column in the text format ("\x…" hex).
  std::string Bytes(int row, int column) const {
    size_t size = 0;
    // libpq allocates the decoded buffer and reports its size; the size is needed because the
    // bytes may contain zeros, which would cut a C string short.
    unsigned char* bytes = PQunescapeBytea(
        reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, column)), &size);
    if (bytes == nullptr) throw StorageError("postgresql: out of memory");
    std::string out(reinterpret_cast<const char*>(bytes), size);
    // The buffer is libpq's allocation, so it goes back through PQfreemem once it has been copied.
    PQfreemem(bytes);
    return out;
  }

 private:
  PGresult* result_;
};

// Expects a text-format result with the columns of kEntryColumns. The narrowing casts lose
// nothing, since score, level and days_left are INTEGER columns.
RunEntry EntryFrom(const Result& result, int row) {
  RunEntry entry;
  entry.id = result.Integer(row, 0);
  entry.name = result.Bytes(row, 1);
  entry.score = static_cast<int32_t>(result.Integer(row, 2));
  entry.level = static_cast<int32_t>(result.Integer(row, 3));
  entry.titles = result.Bytes(row, 4);
  entry.days_left = static_cast<int32_t>(result.Integer(row, 5));
  entry.received_us = result.Integer(row, 6);
  entry.digest = result.Text(row, 7);
  return entry;
}

// One parameter: numbers and text go in the text format, bytes in the
// binary one, so no value is ever part of a statement's text.
struct Parameter {
  std::string value;
  bool binary = false;
};
Parameter Number(int64_t value) { return {std::to_string(value), false}; }
Parameter Text(std::string_view value) { return {std::string(value), false}; }
Parameter Bytes(std::string_view value) { return {std::string(value), true}; }

class Connection {
 public:
  explicit Connection(const std::string& address) : connection_(PQconnectdb(address.c_str())) {
    if (connection_ == nullptr) throw StorageError("postgresql: out of memory");
    if (PQstatus(connection_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied before PQfinish frees it. The
      // destructor does not run when a constructor throws, hence the explicit PQfinish.
      const std::string message = PQerrorMessage(connection_);
      PQfinish(connection_);
      throw StorageError("postgresql: " + message);
    }
  }
  ~Connection() { PQfinish(connection_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Statements without parameters: the schema and the transaction's edges.
  Result Execute(const char* sql) { return Checked(PQexec(connection_, sql)); }
  // Never throws: it runs where an error is being reported already.
  void Rollback() { PQclear(PQexec(connection_, "ROLLBACK")); }
  // Prepared statements belong to one database session, so this runs for each connection and again
  // after a reconnect. No parameter types are given; the server infers them from the columns.
  void Prepare() {
    for (const Prepared& statement : Statements()) {
      Checked(PQprepare(connection_, statement.name, statement.sql.c_str(), 0, nullptr));
    }
  }
  // Builds the parallel arrays libpq wants. They point into `parameters`, which must outlive the
  // call. libpq uses the lengths for binary values only; text values rely on the terminating zero
  // of std::string.
  Result Run(const char* statement, const std::vector<Parameter>& parameters,
             bool binary_result = false) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Parameter& parameter : parameters) {
      values.push_back(parameter.value.data());
      lengths.push_back(static_cast<int>(parameter.value.size()));
      formats.push_back(parameter.binary ? 1 : 0);
    }
    return Checked(PQexecPrepared(connection_, statement, static_cast<int>(parameters.size()),
                                  values.data(), lengths.data(), formats.data(),
                                  binary_result ? 1 : 0));
  }
  // A connection the server closed (a restart, a fail-over) is opened anew
  // at its next use.
  void ReopenIfBroken() {
    // PQstatus reads what libpq already knows and does not ask the server, so the call during
    // which a connection drops still fails and a later one reconnects. If the reset fails, nothing
    // is thrown here: the next statement reports it, and the next lease tries again.
    if (PQstatus(connection_) == CONNECTION_OK) return;
    PQreset(connection_);
    if (PQstatus(connection_) == CONNECTION_OK) Prepare();
  }

 private:
  Result Checked(PGresult* raw) {
    // Wrapped before the status is looked at, so the result is freed on the throwing path too. A
    // null result counts as a fatal error, and its message then comes from the connection.
    Result result(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      throw StorageError(std::string("postgresql: ") +
                         (raw ? PQresultErrorMessage(raw) : PQerrorMessage(connection_)));
    }
    return result;
  }
  PGconn* connection_;
};

// Runs everything in one transaction, so a failing step leaves neither half a schema nor a wrong
// version. The advisory lock lasts until that transaction ends: a second server waits at it, then
// finds the version already raised and skips the steps.
void Migrate(Connection& connection) {
  connection.Execute("BEGIN");
  try {
    connection.Execute(kMigrationLock);
    connection.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // An empty table gives 0, so a new database starts at kMigrations[0]; one at version 1 has no
    // step left to run.
    Result version = connection.Execute("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    const int64_t found = version.Integer(0, 0);
    if (found > kSchemaVersion) {
      throw StorageError("the database's schema version " + std::to_string(found) +
                         " is newer than this server's " + std::to_string(kSchemaVersion));
    }
    for (int64_t step = found; step < kSchemaVersion; ++step) connection.Execute(kMigrations[step]);
    if (found != kSchemaVersion) {
      // Delete and insert together keep the table at a single row.
      connection.Execute("DELETE FROM schema_version");
      connection.Execute(
          ("INSERT INTO schema_version VALUES (" + std::to_string(kSchemaVersion) + ")").c_str());
    }
    connection.Execute("COMMIT");
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

class PostgresqlStorage final : public Storage {
 public:
  PostgresqlStorage(const std::string& address, int connections) {
    for (int i = 0; i < std::max(connections, 1); ++i) {
      auto connection = std::make_unique<Connection>(address);
      // The migration must come before the first Prepare, because the statements name the runs
      // table and the server checks that at preparation.
      if (i == 0) Migrate(*connection);
      connection->Prepare();
      // The plain pointer stays valid after the move below, which moves the owner and not the
      // Connection.
      idle_.push_back(connection.get());
      all_.push_back(std::move(connection));
    }
  }

  // The unique digest decides whether a run is new. Sending a replay twice gives the first entry
  // back with false, including its original id and receipt time.
  std::pair<RunEntry, bool> Add(const RunEntry& run, std::string_view replay) override {
    Lease lease(*this);
    Result inserted =
        lease->Run("insert", {Text(run.digest), Bytes(run.name), Number(run.score),
                              Number(run.level), Bytes(run.titles), Number(run.days_left),
                              Number(run.received_us), Bytes(replay)});
    if (inserted.Rows() == 1) {
      RunEntry stored = run;
      stored.id = inserted.Integer(0, 0);
      return {stored, true};
    }
    Result found = lease->Run("by_digest", {Text(run.digest)});
    if (found.Rows() != 1) throw StorageError("postgresql: a run vanished while it was stored");
    return {EntryFrom(found, 0), false};
  }

  // One more than the number of runs ahead. With scores 900, 700 and 700, the later 700 has two
  // ahead and ranks 3.
  int64_t RankOf(const RunEntry& entry, int64_t since_us) override {
    Lease lease(*this);
    Result rank = lease->Run("rank", {Number(since_us), Number(entry.score),
                                      Number(entry.received_us), Number(entry.id)});
    return rank.Integer(0, 0) + 1;
  }

  std::vector<RunEntry> Page(int64_t since_us, int64_t offset, int64_t limit) override {
    Lease lease(*this);
    // The statement takes the limit as $2 and the offset as $3, the reverse of this method's
    // arguments.
    Result page = lease->Run("page", {Number(since_us), Number(limit), Number(offset)});
    std::vector<RunEntry> entries;
    for (int row = 0; row < page.Rows(); ++row) entries.push_back(EntryFrom(page, row));
    return entries;
  }

  int64_t Count(int64_t since_us) override {
    Lease lease(*this);
    return lease->Run("count", {Number(since_us)}).Integer(0, 0);
  }

  std::optional<std::string> Replay(int64_t id) override {
    Lease lease(*this);
    // The binary format delivers the replay as raw bytes, so they are copied as they are, without
    // Bytes and its hex decoding.
    Result replay = lease->Run("replay", {Number(id)}, /*binary_result=*/true);
    if (replay.Rows() != 1) return std::nullopt;
    return std::string(PQgetvalue(replay.get(), 0, 0), PQgetlength(replay.get(), 0, 0));
  }

  void Ping() override {
    Lease lease(*this);
    lease->Run("ping", {});
  }

 private:
  // A connection of the pool for one call, waited for when all are busy.
  class Lease {
   public:
    explicit Lease(PostgresqlStorage& pool) : pool_(pool) {
      std::unique_lock lock(pool_.mutex_);
      pool_.idle_changed_.wait(lock, [&] { return !pool_.idle_.empty(); });
      connection_ = pool_.idle_.back();
      pool_.idle_.pop_back();
      // Unlocked before a possible reconnect, which can take long and would otherwise hold up
      // every other lease.
      lock.unlock();
      connection_->ReopenIfBroken();
    }
    ~Lease() {
      {
        // The inner block drops the lock before the notification, so the woken thread can take it
        // at once.
        std::lock_guard lock(pool_.mutex_);
        pool_.idle_.push_back(connection_);
      }
      pool_.idle_changed_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* operator->() const { return connection_; }

   private:
    PostgresqlStorage& pool_;
    Connection* connection_;
  };

  std::vector<std::unique_ptr<Connection>> all_;
  std::mutex mutex_;
  std::condition_variable idle_changed_;
  // Connections not on lease, guarded by mutex_; the most recently returned is lent first. all_
  // owns them and does not change after construction.
  std::vector<Connection*> idle_;
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresqlStorage(const std::string& address, int connections) {
  return std::make_unique<PostgresqlStorage>(address, connections);
}

}  // namespace pelun3::ranking
