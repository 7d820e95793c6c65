// A fresh, empty database for each test, on the engine the test program was
// built for: a SQLite file in a temporary folder, or a new database in the
// private PostgreSQL cluster that the CTest fixture started (its socket
// folder and user in the file PELUN3_TEST_POSTGRESQL names).
#pragma once

#include <memory>
#include <string>

namespace pelun3::ranking::testing {

class TestDatabase {
 public:
  // The engine of this test program: "sqlite" or "postgresql".
  static std::string Engine();
  static std::unique_ptr<TestDatabase> Create();
  virtual ~TestDatabase() = default;
  // The address OpenStorage takes.
  virtual std::string Address() const = 0;
  // Runs one statement on the database outside the storage (to age a
  // schema, to look at what is stored).
  virtual void Execute(const std::string& sql) = 0;
};

}  // namespace pelun3::ranking::testing
