// The one save routine: a new temporary file beside the target, written,
// synced and renamed over it. What the new file inherits, what a planted link
// or a full disk does, and the temporary files that killed saves leave.
#include "state/file_writing.h"

#include <algorithm>
#include <filesystem>
#include <ios>
#include <set>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/game_error.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/file_size_limit.h"
#include "support/recording_file_system.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
 protected:
  testing::TempGameFolder folder;

  std::string ErrorOf(const std::filesystem::path& path) {
    try {
      WriteFileAtomically(path, "new\r\n");
    } catch (const GameError& error) {
      return error.Text();
    }
    return "no error";
  }
  size_t FilesIn(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
  }
};

TEST_F(AtomicWrite, ReplacesTheFileWhole) {
  folder.Write(folder.Data("my.dat"), "old\r\n");
  WriteFileAtomically(folder.Data("my.dat"), "new\r\n");
  EXPECT_EQ("new\r\n", folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat")) << "no temporary file is left behind";
}

TEST_F(AtomicWrite, ReportsTheErrnoOfAFolderInTheWayOrAMissingFolder) {
  std::filesystem::create_directory(folder.Data("my.dat"));
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (21)"), ErrorOf(folder.Data("my.dat")));
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), ErrorOf(folder.Root() / "missing" / "my.dat"));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat"));
}

// The save writes a new file and renames it over the old one, which must not
// undo what the player set on the old file: its permission bits come across.
TEST_F(AtomicWrite, TheNewFileKeepsThePermissionBitsOfTheOneItReplaces) {
  for (const std::filesystem::perms mode :
       {std::filesystem::perms(0600), std::filesystem::perms(0640), std::filesystem::perms(0604),
        std::filesystem::perms(0666), std::filesystem::perms(0755)}) {
    folder.Write(folder.Data("my.dat"), "old\r\n");
    std::filesystem::permissions(folder.Data("my.dat"), mode);
    EXPECT_EQ("no error", ErrorOf(folder.Data("my.dat")));
    EXPECT_EQ("new\r\n", folder.Read(folder.Data("my.dat")));
    EXPECT_EQ(mode, std::filesystem::status(folder.Data("my.dat")).permissions())
        << std::oct << int(mode);
  }
}

// A file the player made read-only (no write bit at all) is not replaced,
// whoever runs the game: the rename needs only the folder's permission, so
// the save itself refuses, with the error an in-place write would give.
TEST_F(AtomicWrite, AFileMadeReadOnlyIsAnIoErrorAndStaysAsItWas) {
  folder.Write(folder.Data("my.dat"), "old\r\n");
  std::filesystem::permissions(folder.Data("my.dat"), std::filesystem::perms(0444));

  EXPECT_EQ(Sjis("I/O ｴﾗｰ (13)"), ErrorOf(folder.Data("my.dat")));
  EXPECT_EQ("old\r\n", folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(std::filesystem::perms(0444),
            std::filesystem::status(folder.Data("my.dat")).permissions());
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat")) << "no temporary file is left behind";
}

// A full disk, made real with the file-size limit: the write itself fails
// half-way, and the earlier file must come through byte for byte.
TEST_F(AtomicWrite, AFailedWriteLeavesTheEarlierFileAsItWas) {
  const std::string old_record = "old record\r\n";
  folder.Write(folder.Data("my.dat"), old_record);

  std::string error;
  {
    const testing::FileSizeLimit full_disk(64);
    try {
      WriteFileAtomically(folder.Data("my.dat"), std::string(4096, 'x'));
    } catch (const GameError& e) {
      error = e.Text();
    }
  }

  EXPECT_EQ(Sjis("I/O ｴﾗｰ (27)"), error);
  EXPECT_EQ(old_record, folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat"));
}

// What a save asks of the system, watched through the file system seam: the
// new file is one the save has just created (O_EXCL, no link followed), only
// that file gets the old file's owner and mode, and its bytes reach the disk
// before its name replaces the old file, so a crash after the rename cannot
// leave an empty record.
TEST_F(AtomicWrite, TheNewFileTakesTheOldOwnerAndIsSyncedBeforeItsRename) {
  // The old file seems to belong to another account; run as root, the
  // hand-over really happens and is checked on the disk too.
  class OtherOwner : public testing::RecordingFileSystem {
   public:
    explicit OtherOwner(fs::path file) : file_(std::move(file)) {}
    int Lstat(const char* path, struct stat* status) override {
      const int result = RecordingFileSystem::Lstat(path, status);
      if (result == 0 && path == file_) {
        status->st_uid = 4321;
        status->st_gid = 4322;
      }
      return result;
    }

   private:
    fs::path file_;
  };
  const fs::path record = folder.Data("my.dat");
  folder.Write(record, "old\r\n");
  fs::permissions(record, fs::perms(0640));
  OtherOwner system(record);
  WriteFileAtomically(record, "new\r\n", system);
  EXPECT_EQ("new\r\n", folder.Read(record));

  const auto& calls = system.Calls();
  const auto call = [&](const std::string& name, int fd) {
    return std::find_if(calls.begin(), calls.end(),
                        [&](const auto& c) { return c.name == name && (fd < 0 || c.fd == fd); });
  };
  const auto created = call("open", -1);
  ASSERT_NE(calls.end(), created);
  const int fd = created->fd;
  ASSERT_GE(fd, 0);
  EXPECT_EQ(record.parent_path(), fs::path(created->path).parent_path()) << "beside the target";
  EXPECT_EQ(O_CREAT | O_EXCL | O_NOFOLLOW,
            created->detail & (O_CREAT | O_EXCL | O_NOFOLLOW | O_TRUNC));

  const auto owner = call("fchown", fd);
  ASSERT_NE(calls.end(), owner) << "the new file is given the old file's owner";
  EXPECT_EQ(4321, owner->detail);
  const auto mode = call("fchmod", fd);
  ASSERT_NE(calls.end(), mode);
  EXPECT_EQ(0640, mode->detail);
  for (const auto& c : calls) {
    if (c.name == "fchown" || c.name == "fchmod") {
      EXPECT_EQ(fd, c.fd) << c.name << " of another file";
    }
  }

  const auto synced = call("fsync", fd);
  const auto renamed = call("rename", -1);
  ASSERT_NE(calls.end(), renamed);
  EXPECT_EQ(created->path, renamed->path);
  ASSERT_NE(calls.end(), synced) << "the new file is synced";
  EXPECT_LT(synced - calls.begin(), renamed - calls.begin()) << "synced before the rename";
  EXPECT_LT(call("close", fd) - calls.begin(), renamed - calls.begin());

  if (::geteuid() == 0) {
    struct stat status {};
    ASSERT_EQ(0, ::stat(record.c_str(), &status));
    EXPECT_EQ(4321u, status.st_uid);
    EXPECT_EQ(4322u, status.st_gid);
  }
}

// A sync that fails is a failed save: the rename never happens.
TEST_F(AtomicWrite, AFailedSyncLeavesTheEarlierFileAsItWas) {
  class FailingSync : public testing::RecordingFileSystem {
   public:
    int Fsync(int) override {
      errno = EIO;
      return -1;
    }
  };
  folder.Write(folder.Data("my.dat"), "old\r\n");
  FailingSync system;
  try {
    WriteFileAtomically(folder.Data("my.dat"), "new\r\n", system);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(Sjis("I/O ｴﾗｰ (5)"), error.Text());
  }
  EXPECT_EQ("old\r\n", folder.Read(folder.Data("my.dat")));
  EXPECT_EQ(1u, FilesIn(folder.Root() / "dat"));
}

// Someone who can write into the game's folders plants links at every name a
// save could use, the record files themselves, the names of the old
// predictable temporary files and, at the very moment of the save, the name
// it has just picked. The file the links point to keeps its bytes and mode,
// and the saves still succeed.
TEST_F(AtomicWrite, ALinkPlantedAtEveryNameASaveCouldUseLeavesItsTargetUntouched) {
  testing::TempFolder outside;
  const fs::path victim = outside.Root() / "victim";
  folder.Write(victim, "not the game's\n");
  fs::permissions(victim, fs::perms(0600));
  const GamePaths paths(folder.Root());
  std::vector<fs::path> names = {paths.Record("my.dat"), paths.Record("ex.dat"),
                                 paths.ResultsSheet(), paths.Record("my.dat.damaged"),
                                 paths.Record("ex.dat.damaged")};
  for (const fs::path& file : std::vector<fs::path>(names)) {
    for (int n = 0; n < 20; ++n) {
      names.push_back(file.parent_path() /
                      ("." + file.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(n) + ".tmp"));
    }
  }
  for (const fs::path& name : names) fs::create_symlink(victim, name);

  // Plants a link at each of the first names the save picks, just before it
  // opens them.
  class RacingPlanter : public testing::RecordingFileSystem {
   public:
    explicit RacingPlanter(fs::path victim) : victim_(std::move(victim)) {}
    int Open(const char* path, int flags, mode_t mode) override {
      if ((flags & O_CREAT) != 0 && planted_ < 3) {
        ++planted_;
        fs::create_symlink(victim_, path);
      }
      return RecordingFileSystem::Open(path, flags, mode);
    }
    int planted_ = 0;

   private:
    fs::path victim_;
  };
  RacingPlanter racing(victim);
  EXPECT_NO_THROW(WriteFileAtomically(paths.Record("my.dat"), "raced\r\n", racing));
  EXPECT_EQ(3, racing.planted_);
  EXPECT_EQ("raced\r\n", folder.Read(paths.Record("my.dat")));

  GameState state;
  state.tmy.name = Sjis("記録");
  LoadProgress progress;
  progress.achievements_reached = true;
  EXPECT_NO_THROW(SaveRecord(paths, state, GameTables{}, "POINT", progress));
  EXPECT_NO_THROW(SaveAchievements(paths, state, progress));

  EXPECT_EQ("not the game's\n", folder.Read(victim));
  EXPECT_EQ(fs::perms(0600), fs::status(victim).permissions());
  EXPECT_EQ(RecordFileBytes(state), folder.Read(paths.Record("my.dat")));
  EXPECT_FALSE(fs::is_symlink(paths.ResultsSheet())) << "the sheet replaced the link";
}

// The damaged copy is a second name for the file where the file system has
// hard links, and a copy of its bytes where it has none; either way an older
// copy stays and a link at the copy's name is not followed.
TEST_F(AtomicWrite, ADamagedFileIsKeptAsideWithOrWithoutHardLinks) {
  class NoHardLinks : public testing::RecordingFileSystem {
   public:
    int Link(const char*, const char*) override {
      errno = EPERM;
      return -1;
    }
  };
  testing::RecordingFileSystem with_links;
  NoHardLinks without_links;
  for (FileSystem* system :
       {static_cast<FileSystem*>(&with_links), static_cast<FileSystem*>(&without_links)}) {
    const fs::path file = folder.Data("my.dat");
    const fs::path copy = folder.Data("my.dat.damaged");
    fs::remove(copy);
    folder.Write(file, "7x\r\n");
    KeepDamagedCopy(file, *system);
    WriteFileAtomically(file, "new\r\n", *system);
    EXPECT_EQ("7x\r\n", folder.Read(copy));
    folder.Write(file, "8x\r\n");
    KeepDamagedCopy(file, *system);
    EXPECT_EQ("7x\r\n", folder.Read(copy)) << "an older copy stays";
  }
  testing::TempFolder outside;
  folder.Write(outside.Root() / "victim", "victim");
  fs::remove(folder.Data("my.dat.damaged"));
  fs::create_symlink(outside.Root() / "victim", folder.Data("my.dat.damaged"));
  KeepDamagedCopy(folder.Data("my.dat"), without_links);
  EXPECT_EQ("victim", folder.Read(outside.Root() / "victim"));
  KeepDamagedCopy(folder.Data("missing"));  // nothing to keep, no error
}

TEST(TemporaryFiles, AreKnownByTheirWholePattern) {
  const struct {
    std::string name;
    pid_t owner;  // 0: not a save's temporary file
  } rows[] = {
      {".my.dat.4242.0123456789abcdef.tmp", 4242},
      {".結果.txt.7.fedcba9876543210.tmp", 7},
      {".my.dat.damaged.99.0000000000000000.tmp", 99},
      {"my.dat", 0},
      {".my.dat.4242.0.tmp", 0},                 // the old pattern, not random
      {".my.dat.4242.0123456789ABCDEF.tmp", 0},  // not its digits
      {".my.dat.4242.0123456789abcde.tmp", 0},   // one digit short
      {"my.dat.4242.0123456789abcdef.tmp", 0},   // no leading dot
      {"..4242.0123456789abcdef.tmp", 0},        // no file name
      {".my.dat.0.0123456789abcdef.tmp", 0},     // no process
      {".my.dat.042.0123456789abcdef.tmp", 0},   // not how a number is written
      {".my.dat.99999999999.0123456789abcdef.tmp", 0},
      {".my.dat.4242.0123456789abcdef.tmpx", 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.owner, TemporaryFileOwner(row.name).value_or(0)) << row.name;
  }
  EXPECT_EQ(fs::path("/a/.my.dat.12.00ff00ff00ff00ff.tmp"),
            TemporaryName("/a/my.dat", 12, "00ff00ff00ff00ff"));
}

TEST_F(AtomicWrite, OnlyTheTemporaryFilesOfProcessesThatAreGoneAreRemoved) {
  class Processes : public testing::RecordingFileSystem {
   public:
    bool ProcessRuns(pid_t pid) override { return pid == 111; }
  };
  const std::set<std::string> gone = {".my.dat.222.0123456789abcdef.tmp",
                                      ".ex.dat.333.0123456789abcdef.tmp",
                                      ".結果.txt.222.ffffffffffffffff.tmp"};
  const std::set<std::string> kept = {"my.dat", "ex.dat", ".my.dat.111.0123456789abcdef.tmp",
                                      ".my.dat.222.0.tmp", "notes.222.0123456789abcdef.tmp"};
  for (const auto& name : gone) folder.Write(folder.Data(name), "x");
  for (const auto& name : kept) folder.Write(folder.Data(name), "x");
  Processes system;
  RemoveAbandonedTemporaryFiles(folder.Root() / "dat", system);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Root() / "dat"))
    left.insert(entry.path().filename());
  EXPECT_EQ(kept, left);
  RemoveAbandonedTemporaryFiles(folder.Root() / "missing", system);  // no error
}

TEST_F(AtomicWrite, WritingIfAbsentNeverReplacesAnything) {
  const fs::path file = folder.Data("my.dat");
  EXPECT_TRUE(WriteFileIfAbsent(file, "first\r\n"));
  EXPECT_FALSE(WriteFileIfAbsent(file, "second\r\n"));
  EXPECT_EQ("first\r\n", folder.Read(file));
  fs::create_symlink(folder.Root() / "nowhere", folder.Data("ex.dat"));
  EXPECT_FALSE(WriteFileIfAbsent(folder.Data("ex.dat"), "x"));
  EXPECT_FALSE(fs::exists(folder.Root() / "nowhere")) << "a broken link is not followed";
  EXPECT_EQ(2u, FilesIn(folder.Root() / "dat"));
}

}  // namespace
}  // namespace pelun3
