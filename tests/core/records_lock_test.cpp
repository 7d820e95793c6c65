// One game per records folder: the lock in two processes, and what is not a
// folder.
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
  // The lock has to be tried from a second process, because the test asks what another running
  // copy of the game would meet.
  const pid_t child = ::fork();
  // outcome starts at 2, so a GameError swallowed by the empty handler is reported as 2. The child
  // leaves through _exit, which skips exit handlers and never returns into the test body.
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
  // A child ended by a signal gives -1, which no caller expects, so a crash cannot pass for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RecordsLock, OneProcessAtATimeHoldsAFolderAndNothingIsMadeInIt) {
  TempFolder folder;
  const std::filesystem::path records = folder.Root() / "records";
  std::filesystem::create_directory(records);
  {
    // The inner block bounds the holder's life: the check after it relies on the lock being
    // destroyed there.
    std::optional<RecordsLock> held = RecordsLock::TryTake(records);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(1, TryInAnotherProcess(records)) << "a second copy must find the folder taken";

    const std::filesystem::path link = folder.Root() / "link";
    std::filesystem::create_directory_symlink(records, link);
    EXPECT_EQ(1, TryInAnotherProcess(link)) << "a link to the folder names the same folder";

    TempFolder other;
    EXPECT_EQ(0, TryInAnotherProcess(other.Root())) << "another folder plays side by side";

    // Resetting held destroys the moved-from object, which must not release the lock that moved
    // now owns.
    RecordsLock moved = std::move(*held);
    held.reset();
    EXPECT_EQ(1, TryInAnotherProcess(records)) << "a moved lock is still held";
  }
  EXPECT_EQ(0, TryInAnotherProcess(records)) << "the end of the holder lets the lock go";
  // An empty folder shows that neither taking nor releasing the lock left a file there.
  EXPECT_TRUE(std::filesystem::is_empty(records));
}

TEST(RecordsLock, AnythingButAFolderIsAnIoError) {
  TempFolder folder;
  const std::filesystem::path file = folder.Root() / "records";
  // Nothing exists at the path yet, so the code is 2, ENOENT.
  try {
    RecordsLock::TryTake(file);
    ADD_FAILURE() << "a missing folder was locked";
  } catch (const GameError& error) {
    EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), error.Text());
  }
  TempFolder::Write(file, "");
  EXPECT_THROW(RecordsLock::TryTake(file), GameError) << "a file";
  std::filesystem::remove(file);
  // Opening a FIFO to read normally waits for a writer, so a blocking open would hang here.
  ASSERT_EQ(0, ::mkfifo(file.c_str(), 0600));
  EXPECT_THROW(RecordsLock::TryTake(file), GameError) << "a FIFO neither blocks nor locks";
}

}  // namespace
}  // namespace pelun3::testing
