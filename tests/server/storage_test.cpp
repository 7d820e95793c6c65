// The storage engine this test program was built for, on its own: the
// schema it creates and migrates, and its refusals.
#include "server/storage.h"

#include <gtest/gtest.h>

#include "support/temp_game_folder.h"
#include "test_database.h"

namespace pelun3::ranking::testing {
namespace {

// Only digest and score vary here; a test that needs another arrival time sets received_us before
// calling Add.
RunEntry Entry(const std::string& digest, int32_t score) {
  RunEntry entry;
  entry.name = "name";
  entry.score = score;
  entry.received_us = 1000;
  entry.digest = digest;
  return entry;
}

TEST(Storage, ReopeningKeepsTheRunsAndMigratesNothingTwice) {
  const auto database = TestDatabase::Create();
  {
    // The inner scope destroys the first storage before the second opening, so what the later
    // checks find must have come from the database.
    const auto storage = OpenStorage(database->Address(), 1);
    EXPECT_TRUE(storage->Add(Entry("a", 5), "bytes").second);
  }
  const auto again = OpenStorage(database->Address(), 1);
  EXPECT_EQ(again->Count(0), 1);
  EXPECT_EQ(again->Replay(1), "bytes");
  EXPECT_FALSE(again->Add(Entry("a", 5), "bytes").second);
}

TEST(Storage, ASchemaNewerThanTheServerIsRefused) {
  const auto database = TestDatabase::Create();
  // This opening creates the schema, so that there is a version to overwrite; its storage is
  // dropped at once.
  OpenStorage(database->Address(), 1);
  database->Execute(TestDatabase::Engine() == "sqlite" ? "PRAGMA user_version = 99"
                                                       : "UPDATE schema_version SET version = 99");
  try {
    OpenStorage(database->Address(), 1);
    ADD_FAILURE() << "a newer schema was opened";
  } catch (const StorageError& error) {
    EXPECT_NE(std::string(error.what()).find("newer"), std::string::npos) << error.what();
  }
}

TEST(Storage, RankCountsOnlyTheRunsOfTheBoard) {
  const auto database = TestDatabase::Create();
  const auto storage = OpenStorage(database->Address(), 1);
  RunEntry old_high = Entry("old", 900);
  old_high.received_us = 10;
  storage->Add(old_high, "1");
  RunEntry recent = Entry("recent", 100);
  recent.received_us = 5000;
  const RunEntry stored = storage->Add(recent, "2").first;
  // From time 0 both runs count and 900 beats 100, giving rank 2; from 1000 the run received at 10
  // drops out, giving rank 1.
  EXPECT_EQ(storage->RankOf(stored, 0), 2);
  EXPECT_EQ(storage->RankOf(stored, 1000), 1);
  EXPECT_EQ(storage->Page(1000, 0, 10).size(), 1u);
}

TEST(Storage, NamesKeepEveryByte) {
  const auto database = TestDatabase::Create();
  const auto storage = OpenStorage(database->Address(), 1);
  RunEntry entry = Entry("bytes", 1);
  // The explicit length 7 keeps the leading zero byte, which would otherwise end the literal at
  // once. The quote and backslash would show up text pasted unescaped into SQL.
  entry.name = std::string("\0\x81\x60'\\x\xFF", 7);
  entry.titles = std::string("\x83\x79\0", 3);
  storage->Add(entry, std::string("\0\1", 2));
  const std::vector<RunEntry> page = storage->Page(0, 0, 1);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].name, entry.name);
  EXPECT_EQ(page[0].titles, entry.titles);
  EXPECT_EQ(storage->Replay(page[0].id), std::string("\0\1", 2));
}

TEST(Storage, AnAddressOfNoKnownEngineIsRefused) {
  // A malformed address is expected as std::invalid_argument, where a well-formed one that cannot
  // be opened gives StorageError.
  EXPECT_THROW(OpenStorage("mysql://x", 1), std::invalid_argument);
  EXPECT_THROW(OpenStorage("sqlite:", 1), std::invalid_argument);
}

TEST(Storage, ADatabaseThatCannotBeOpenedIsAStorageError) {
  pelun3::testing::TempFolder folder;
  pelun3::testing::TempFolder::Write(folder.Root() / "file", "x");
  // A folder cannot be made under a file.
  EXPECT_THROW(OpenStorage("sqlite:" + (folder.Root() / "file" / "r.sqlite").string(), 1),
               StorageError);
  // libpq takes a host that is an absolute path as a socket folder; no server listens in this one.
  EXPECT_THROW(OpenStorage("postgresql:///none?host=" + folder.Root().string(), 1), StorageError);
}

}  // namespace
}  // namespace pelun3::ranking::testing
