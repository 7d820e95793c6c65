// Where the files go: the mode rule (a "dat" folder beside the executable
// means portable, none means installed), the records folder found from the
// environment by the XDG rules, and the first start's copy of the clean
// records, which never replaces a player's file, never leaves a torn one and
// writes nothing anywhere else when the folder cannot be had.
#include "core/game_folders.h"

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/form_lifecycle.h"
#include "state/game_error.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/fake_screen.h"
#include "support/file_error_text.h"
#include "support/scripted_random.h"
#include "support/temp_game_folder.h"
#include "support/test_seed.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

Environment Table(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

const InstallLayout kLayout{"../share/games/pelun3"};

// The text of the error box that `action` ends with, or "no error".
template <class Action>
std::string ErrorText(Action action) {
  try {
    action();
  } catch (const GameError& error) {
    return error.Text();
  }
  return "no error";
}

// Every file and folder under `root`, as paths relative to it.
std::vector<std::string> Tree(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    found.push_back(entry.path().lexically_relative(root).string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

mode_t Mode(const fs::path& folder) {
  struct stat status {};
  EXPECT_EQ(0, ::stat(folder.c_str(), &status));
  return status.st_mode & 07777;
}

// A folder unpacked from a Japanese zip keeps its Shift_JIS bytes, which are
// no UTF-8: the game's folder is found, and every path built, from the bytes
// as they are.
TEST(ModeRule, AFolderNamedInShiftJisBytesIsThePortableGame) {
  TempFolder outer;
  const fs::path game = outer.Root() / std::string("\x83\x79\x83\x8B\x83\x93");  // ペルン
  fs::create_directories(game / "dat");
  TempFolder::Write(game / "dat" / "my.dat", "x\r\n");
  const GamePaths paths = ChooseGamePaths(game, Table({{"HOME", "/home/player"}}), kLayout);
  EXPECT_TRUE(paths.Portable());
  EXPECT_EQ(game.native() + "/dat/my.dat", paths.Record("my.dat").native());
  EXPECT_EQ("x\r\n", TempFolder::Read(paths.Record("my.dat")));
  EXPECT_EQ(game.native() + "/" + "結果.txt", paths.ResultsSheet().native());
}

// The running program's folder is the one its file lies in, whatever the
// current folder is.
TEST(ModeRule, TheExecutablesFolderIsWhereItsFileLies) {
  const fs::path folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(fs::exists(folder / "core_tests"));
}

TEST(ModeRule, AFolderDatBesideTheExecutableIsThePortableGameWithEverythingBesideIt) {
  TempGameFolder folder;  // has dat/
  const GamePaths paths =
      ChooseGamePaths(folder.Root(), Table({{"HOME", "/home/player"}}), kLayout);
  EXPECT_TRUE(paths.Portable());
  EXPECT_EQ(folder.Root() / "dat" / "item.dat", paths.Data("item.dat"));
  EXPECT_EQ(folder.Root() / "dat" / "1.wav", paths.Data("1.wav"));
  EXPECT_EQ(folder.Root() / "cg" / "title.bmp", paths.Picture("title.bmp"));
  EXPECT_EQ(folder.Root() / "dat" / "my.dat", paths.Record("my.dat"));
  EXPECT_EQ(folder.Root() / "dat" / "ex.dat", paths.Record("ex.dat"));
  EXPECT_EQ(folder.Root() / "結果.txt", paths.ResultsSheet());
}

TEST(ModeRule, WithoutDatTheDataComesFromTheInstallTreeAndTheRecordsFromTheDataHome) {
  TempGameFolder tree;
  const fs::path games = tree.Root() / "usr" / "games";
  fs::create_directories(games);
  const GamePaths paths = ChooseGamePaths(
      games, Table({{"HOME", "/home/player"}, {"XDG_DATA_HOME", "/data/home"}}), kLayout);
  EXPECT_FALSE(paths.Portable());
  const fs::path share = tree.Root() / "usr" / "share" / "games" / "pelun3";
  EXPECT_EQ(share / "dat" / "item.dat", paths.Data("item.dat"));
  EXPECT_EQ(share / "dat" / "1.wav", paths.Data("1.wav"));
  EXPECT_EQ(share / "cg" / "title.bmp", paths.Picture("title.bmp"));
  EXPECT_EQ(share / "dat" / "my.dat", paths.CleanRecord("my.dat"));
  EXPECT_EQ(fs::path("/data/home/pelun3/my.dat"), paths.Record("my.dat"));
  EXPECT_EQ(fs::path("/data/home/pelun3/ex.dat"), paths.Record("ex.dat"));
  EXPECT_EQ(fs::path("/data/home/pelun3/結果.txt"), paths.ResultsSheet());
}

TEST(ModeRule, AFileNamedDatIsNoDataFolder) {
  TempGameFolder tree;
  const fs::path games = tree.Root() / "games";
  fs::create_directories(games);
  TempGameFolder::Write(games / "dat", "not a folder");
  EXPECT_FALSE(ChooseGamePaths(games, Table({{"HOME", "/h"}}), kLayout).Portable());
}

TEST(RecordsFolder, FollowsTheXdgBaseDirectoryRules) {
  const struct Row {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* folder;
  } rows[] = {
      {"XDG_DATA_HOME first", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/pelun3"},
      {"HOME's default without XDG_DATA_HOME", {{"HOME", "/h"}}, "/h/.local/share/pelun3"},
      {"an empty XDG_DATA_HOME counts as unset",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/pelun3"},
      {"a relative XDG_DATA_HOME is ignored",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
       "/h/.local/share/pelun3"},
      {"no HOME, no folder", {}, ""},
      {"an empty HOME, no folder", {{"HOME", ""}}, ""},
      {"a relative HOME, no folder: never the current one", {{"HOME", "home"}}, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(fs::path(row.folder), RecordsFolder(Table(row.environment))) << row.what;
  }
}

TEST(RecordsFolder, WithoutOneEveryRecordFileFailsAsAFileThatCannotBeOpened) {
  const GamePaths paths =
      GamePaths::Installed("/usr/share/games/pelun3/dat", "/usr/share/games/pelun3/cg", {});
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), ErrorText([&] { paths.Record("my.dat"); }));
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), ErrorText([&] { paths.ResultsSheet(); }));
  EXPECT_EQ(fs::path("/usr/share/games/pelun3/dat/item.dat"), paths.Data("item.dat"));
}

// An install tree with the clean records and a home folder, both under one
// temporary folder, and the game's paths on them.
class FirstStart : public ::testing::Test {
 protected:
  FirstStart() {
    fs::create_directories(games);
    fs::create_directories(share / "dat");
    fs::create_directories(share / "cg");
    fs::create_directories(home);
    TempGameFolder::Write(share / "dat" / "my.dat", clean_record);
    TempGameFolder::Write(share / "dat" / "ex.dat", clean_achievements);
  }

  GamePaths Paths(std::map<std::string, std::string> environment) const {
    return ChooseGamePaths(games, Table(std::move(environment)), kLayout);
  }
  GamePaths Paths() const { return Paths({{"HOME", home.string()}}); }

  TempGameFolder tree;
  const fs::path games = tree.Root() / "usr" / "games";
  const fs::path share = tree.Root() / "usr" / "share" / "games" / "pelun3";
  const fs::path home = tree.Root() / "home";
  const fs::path records = home / ".local" / "share" / "pelun3";
  const std::string clean_record = std::string(274, 'r') + "\r\n";
  const std::string clean_achievements = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
};

TEST_F(FirstStart, MakesThePrivateFolderAndCopiesBothCleanFilesWhole) {
  SeedRecordsFolder(Paths());
  EXPECT_EQ(clean_record, TempGameFolder::Read(records / "my.dat"));
  EXPECT_EQ(clean_achievements, TempGameFolder::Read(records / "ex.dat"));
  EXPECT_EQ(std::vector<std::string>({"ex.dat", "my.dat"}), Tree(records))
      << "no temporary file is left";
  EXPECT_EQ(0700u, Mode(home / ".local"));
  EXPECT_EQ(0700u, Mode(home / ".local" / "share"));
  EXPECT_EQ(0700u, Mode(records));
}

TEST_F(FirstStart, APlayersFileIsNeverReplacedAndOnlyTheMissingOneIsCopied) {
  fs::create_directories(records);
  ::chmod(records.c_str(), 0750);
  TempGameFolder::Write(records / "my.dat", "the player's record\r\n");
  SeedRecordsFolder(Paths());
  SeedRecordsFolder(Paths());
  EXPECT_EQ("the player's record\r\n", TempGameFolder::Read(records / "my.dat"));
  EXPECT_EQ(clean_achievements, TempGameFolder::Read(records / "ex.dat"));
  EXPECT_EQ(0750u, Mode(records)) << "a folder that is there keeps its mode";
}

TEST_F(FirstStart, TheInstallTreeIsOnlyRead) {
  const std::vector<std::string> before = Tree(tree.Root() / "usr");
  SeedRecordsFolder(Paths());
  EXPECT_EQ(before, Tree(tree.Root() / "usr"));
}

TEST_F(FirstStart, ThePortableGameIsLeftToItsBuild) {
  TempGameFolder portable;
  SeedRecordsFolder(GamePaths(portable.Root()));
  EXPECT_EQ(std::vector<std::string>({"dat"}), Tree(portable.Root()));
}

TEST_F(FirstStart, AMissingCleanFileIsNotCopiedAndStartUpFindsTheRecordMissing) {
  fs::remove(share / "dat" / "my.dat");
  EXPECT_EQ("no error", ErrorText([&] { SeedRecordsFolder(Paths()); }));
  EXPECT_FALSE(fs::exists(records / "my.dat"));
  EXPECT_TRUE(fs::exists(records / "ex.dat"));
  GameState state;
  GameTables tables;
  LoadProgress progress;
  EXPECT_EQ(FileErrorText("I/O ｴﾗｰ (2)", records / "my.dat"),
            ErrorText([&] { LoadData(Paths(), state, tables, progress); }));
}

TEST_F(FirstStart, ALeftoverOfAKilledStartDoesNotBlockTheCopy) {
  fs::create_directories(records);
  TempGameFolder::Write(records / (".my.dat.first-start." + std::to_string(::getpid())), "torn");
  SeedRecordsFolder(Paths());
  EXPECT_EQ(clean_record, TempGameFolder::Read(records / "my.dat"));
}

// Runs start-up's seeding with the current folder moved to an empty one, and
// checks that nothing was written there or into the tree.
class NoRecordsFolder : public FirstStart {
 protected:
  std::string SeedAndSave(const GamePaths& paths) {
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere.Root());
    const std::vector<std::string> tree_before = Tree(tree.Root());
    const std::string error = ErrorText([&] { SeedRecordsFolder(paths); });
    // The saves that the game can still reach must fail the same way.
    GameState state;
    LoadProgress progress;
    EXPECT_NE("no error", ErrorText([&] { SaveAchievements(paths, state, progress); }));
    EXPECT_NE("no error",
              ErrorText([&] { SaveRecord(paths, state, GameTables{}, "POINT", progress); }));
    EXPECT_EQ(tree_before, Tree(tree.Root())) << "nothing is written into the tree";
    EXPECT_EQ(std::vector<std::string>({"dat"}), Tree(elsewhere.Root()))
        << "nothing is written into the current folder";
    fs::current_path(before);
    return error;
  }

  TempGameFolder elsewhere;
};

TEST_F(NoRecordsFolder, WithoutHomeTheFirstStartFailsAsAMissingFile) {
  EXPECT_EQ(Sjis("I/O ｴﾗｰ (2)"), SeedAndSave(Paths({})));
}

TEST_F(NoRecordsFolder, AFileWhereTheFolderShouldBeIsNotADirectory) {
  fs::create_directories(records.parent_path());
  TempGameFolder::Write(records, "in the way");
  EXPECT_EQ(FileErrorText("I/O ｴﾗｰ (20)", records), SeedAndSave(Paths()));
  EXPECT_EQ("in the way", TempGameFolder::Read(records));
}

TEST_F(NoRecordsFolder, AFileWhereAFolderAboveShouldBeIsNotADirectory) {
  TempGameFolder::Write(home / ".local", "in the way");
  EXPECT_EQ(FileErrorText("I/O ｴﾗｰ (20)", records), SeedAndSave(Paths()))
      << "the box names the folder the game could not make";
}

// Start-up as a whole: the seeding comes before the load, and its failure
// ends start-up there, as a missing my.dat does.
TEST_F(FirstStart, StartUpSeedsBeforeItLoadsAndAFailedSeedEndsItThere) {
  for (const char* table : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
    TempGameFolder::Write(share / "dat" / table, std::string(table) + "\r\n");
  }
  FakeScreen screen;
  ScriptedRandom random;
  Game game(screen, random, Paths());
  EXPECT_EQ("no error", ErrorText([&] { FormCreate(game); }));
  EXPECT_EQ("item.dat", game.tables.item_names[0]);
  EXPECT_EQ(clean_record, TempGameFolder::Read(records / "my.dat"));

  FakeScreen second_screen;
  TempGameFolder::Write(home / "blocked", "a file");
  Game blocked(second_screen, random, Paths({{"XDG_DATA_HOME", (home / "blocked").string()}}));
  EXPECT_EQ(FileErrorText("I/O ｴﾗｰ (20)", home / "blocked" / "pelun3"),
            ErrorText([&] { FormCreate(blocked); }));
  EXPECT_EQ("", blocked.tables.item_names[0]) << "nothing is loaded after the failure";
  EXPECT_EQ(std::vector<std::string>({"HoldWave 1.wav"}), second_screen.log)
      << "the panels stay out of sight and the title stays empty";
}

// Seeds a fresh records folder again and again until it is killed.
[[noreturn]] void SeedForever(const fs::path& records, const GamePaths& paths) {
  for (;;) {
    std::error_code ignored;
    fs::remove(records / "my.dat", ignored);
    fs::remove(records / "ex.dat", ignored);
    try {
      SeedRecordsFolder(paths);
    } catch (...) {
      _exit(1);
    }
  }
}

// Seeds the records folder once, says so on `done`, and waits to be killed.
[[noreturn]] void SeedOnceThenWait(const GamePaths& paths, int done) {
  try {
    SeedRecordsFolder(paths);
  } catch (...) {
    _exit(1);
  }
  if (write(done, "s", 1) != 1) _exit(1);
  for (;;) pause();
}

// Kills `child` and reaps it; false when it had ended by itself.
bool Kill(pid_t child) {
  int status = 0;
  return kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

TEST_F(FirstStart, AStartKilledAtAnyMomentLeavesEachRecordWholeOrAbsent) {
  constexpr int kRounds = 150;
  // Big enough that a kill often lands inside a write.
  const std::string big_record = std::string(1 << 18, 'R') + "\r\n";
  const std::pair<const char*, std::string> expected[] = {{"my.dat", big_record},
                                                          {"ex.dat", clean_achievements}};
  TempGameFolder::Write(share / "dat" / "my.dat", big_record);
  const GamePaths paths = Paths();
  const uint32_t seed = TestSeed();
  std::cout << "killed first starts: delays from seed " << seed
            << " (replay with PELUN3_SEED=" << seed << ")" << std::endl;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay_us(0, 5000);
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SeedForever(records, paths);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_TRUE(Kill(child)) << "the seeding child stopped by itself";
    for (const auto& [file, bytes] : expected) {
      if (!fs::exists(records / file)) continue;
      EXPECT_EQ(bytes, TempGameFolder::Read(records / file))
          << file << " is torn in round " << round << ", seed " << seed;
    }
    // The next start after the kill finishes the copy.
    SeedRecordsFolder(paths);
    EXPECT_EQ(big_record, TempGameFolder::Read(records / "my.dat")) << "round " << round;
    EXPECT_EQ(clean_achievements, TempGameFolder::Read(records / "ex.dat")) << "round " << round;
  }

  // A kill after a finished copy, whatever the timing, leaves both records whole.
  for (const auto& [file, bytes] : expected) fs::remove(records / file);
  int done[2];
  ASSERT_EQ(0, pipe(done));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SeedOnceThenWait(paths, done[1]);
  close(done[1]);
  char said = 0;
  ASSERT_EQ(1, read(done[0], &said, 1)) << "the seeding child ended before its copy";
  close(done[0]);
  ASSERT_TRUE(Kill(child));
  for (const auto& [file, bytes] : expected) {
    EXPECT_EQ(bytes, TempGameFolder::Read(records / file)) << file;
  }
}

}  // namespace
}  // namespace pelun3::testing
