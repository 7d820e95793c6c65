/*
 * Gives a test its own database on the engine chosen at compile time and removes it when the
 * object goes. Create picks the implementation; the test passes Address to the storage and uses
 * Execute to reach the same database by a separate connection. The SQLite side relies on its
 * temporary folder for a clean start, while the PostgreSQL side creates and drops a named database
 * in a shared cluster.
 */
#include "test_database.h"

#include <atomic>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include "support/temp_game_folder.h"

namespace pelun3::ranking::testing {
namespace {

class SqliteDatabase final : public TestDatabase {
 public:
  std::string Address() const override { return "sqlite:" + File(); }
  void Execute(const std::string& sql) override {
    sqlite3* db = nullptr;
    // SQLite creates the file if it does not exist yet, so Execute also works before the storage
    // is opened.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }

 private:
  std::string File() const { return (folder_.Root() / "ranking.sqlite").string(); }
  pelun3::testing::TempFolder folder_;
};

// A database of its own in the shared cluster, dropped at the end.
class PostgresqlDatabase final : public TestDatabase {
 public:
  PostgresqlDatabase() {
    const char* state = std::getenv("PELUN3_TEST_POSTGRESQL");
    if (state == nullptr) {
      ADD_FAILURE() << "PELUN3_TEST_POSTGRESQL is not set: run the test through CTest, whose "
                       "fixture starts the cluster";
      return;
    }
    // The state file holds the socket folder on its first line and the user on its second.
    std::ifstream in(state);
    std::getline(in, socket_folder_);
    std::getline(in, user_);
    if (socket_folder_.empty())
      ADD_FAILURE() << "no PostgreSQL cluster is running (" << state << ")";
    // The process id separates test programs running side by side, the counter the databases
    // within one: process 4321 makes test_4321_0, then test_4321_1.
    static std::atomic<int> counter{0};
    name_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    Run("postgres", "CREATE DATABASE " + name_);
  }
  ~PostgresqlDatabase() override {
    // An empty name means the constructor returned early and created nothing. FORCE ends
    // connections still open, which would otherwise make the drop fail.
    if (!name_.empty()) Run("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  }
  std::string Address() const override {
    return "postgresql:///" + name_ + "?host=" + socket_folder_ + "&user=" + user_;
  }
  void Execute(const std::string& sql) override { Run(name_, sql); }

 private:
  void Run(const std::string& database, const std::string& sql) {
    const std::string address = "host=" + socket_folder_ + " user=" + user_ + " dbname=" + database;
    PGconn* connection = PQconnectdb(address.c_str());
    ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
    PGresult* result = PQexec(connection, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    // Statements that return rows pass as well as those that return none.
    EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        << sql << ": " << PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
  }
  std::string socket_folder_;
  std::string user_;
  std::string name_;
};

}  // namespace

std::string TestDatabase::Engine() { return PELUN3_TEST_ENGINE; }

std::unique_ptr<TestDatabase> TestDatabase::Create() {
  if (Engine() == "postgresql") return std::make_unique<PostgresqlDatabase>();
  return std::make_unique<SqliteDatabase>();
}

}  // namespace pelun3::ranking::testing
