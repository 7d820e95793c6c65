// One game per records folder: the lock in two processes, and what stands in
// the lock file's place.
#include "core/records_lock.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "state/game_error.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"

namespace pelun3::testing {
namespace {

// What a second process finds when it tries the lock: 0 taken, 1 held by
// another, 2 an error.
int TryInAnotherProcess(const std::filesystem::path& file) {
  const pid_t child = ::fork();
  if (child == 0) {
    int outcome = 2;
    try {
      outcome = RecordsLock::TryTake(file) ? 0 : 1;
    } catch (const GameError&) {
    }
    ::_exit(outcome);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RecordsLock, OneProcessAtATimeHoldsAFolderAndTheLockFileStaysEmpty) {
  TempFolder folder;
  const std::filesystem::path file = folder.Root() / "pelun3.lock";
  {
    std::optional<RecordsLock> held = RecordsLock::TryTake(file);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(1, TryInAnotherProcess(file)) << "a second copy must find the folder taken";

    TempFolder other;
    EXPECT_EQ(0, TryInAnotherProcess(other.Root() / "pelun3.lock"))
        << "another folder plays side by side";

    RecordsLock moved = std::move(*held);
    held.reset();
    EXPECT_EQ(1, TryInAnotherProcess(file)) << "a moved lock is still held";
  }
  EXPECT_EQ(0, TryInAnotherProcess(file)) << "the end of the holder lets the lock go";
  EXPECT_EQ("", TempFolder::Read(file));
}

TEST(RecordsLock, AnythingButAPlainFileInItsPlaceIsAnIoError) {
  TempFolder folder;
  const std::filesystem::path file = folder.Root() / "pelun3.lock";
  std::filesystem::create_directory(file);
  EXPECT_THROW(RecordsLock::TryTake(file), GameError) << "a folder";
  std::filesystem::remove(file);

  TempFolder elsewhere;
  const std::filesystem::path target = elsewhere.Root() / "victim";
  std::filesystem::create_symlink(target, file);
  try {
    RecordsLock::TryTake(file);
    ADD_FAILURE() << "a planted link was followed";
  } catch (const GameError& error) {
    EXPECT_EQ(Sjis("I/O ｴﾗｰ (40)"), error.Text());
  }
  EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is made where the link points";
  std::filesystem::remove(file);

  ASSERT_EQ(0, ::mkfifo(file.c_str(), 0600));
  EXPECT_THROW(RecordsLock::TryTake(file), GameError) << "a FIFO neither blocks nor locks";
}

}  // namespace
}  // namespace pelun3::testing
