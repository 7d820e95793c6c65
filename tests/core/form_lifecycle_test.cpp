// Start-up asks the window for its steps in their order and stops at the step
// that fails; what it loads is the record files' business and tested there.
#include "core/form_lifecycle.h"

#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/records_lock.h"
#include "state/game_error.h"
#include "state/sjis.h"
#include "support/fake_screen.h"
#include "support/file_error_text.h"
#include "support/scripted_random.h"
#include "support/temp_game_folder.h"

namespace pelun3::testing {
namespace {

// Gives each test its own folder, screen, random source and game. The constructor only writes
// files, so a test can still spoil the folder before it runs start-up through Create.
class FormLifecycleRules : public ::testing::Test {
 protected:
  FormLifecycleRules() {
    auto lines = [](int count, const std::string& line) {
      std::string bytes;
      for (int i = 0; i < count; ++i) bytes += line + "\r\n";
      return bytes;
    };
    // Every record line is "0", which makes the nine lines of ex.dat easy to recognise when a
    // close writes them back.
    folder.Write(folder.Data("my.dat"), lines(275, "0"));
    folder.Write(folder.Data("ex.dat"), lines(9, "0"));
    // Each table holds its own file name as its single line, so a loaded entry tells which file it
    // came from: item_names[0] becomes "item.dat".
    for (const char* table : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
      folder.Write(folder.Data(table), lines(1, table));
    }
  }

  // Runs start-up and returns the text of its error box, or "" without one.
  std::string Create() {
    // Only a GameError becomes text; an exception of another type leaves Create and fails the
    // test.
    try {
      FormCreate(game);
    } catch (const GameError& error) {
      return error.Text();
    }
    return "";
  }

  // The order of these members matters: the game is built from the three above it, so it must be
  // declared last, and it is then destroyed first.
  TempGameFolder folder;
  FakeScreen screen;
  ScriptedRandom random;
  Game game{screen, random, GamePaths(folder.Root())};
};

TEST_F(FormLifecycleRules, StartUpHoldsTheFirstSoundSeedsLoadsThenPlacesThePanelsAndTheTitle) {
  EXPECT_EQ("", Create());
  EXPECT_EQ(
      std::vector<std::string>({"HoldWave 1.wav", "PlacePanels", "LoadTitlePicture title.bmp"}),
      screen.log);
  // Exactly one seeding in a whole start-up, neither skipped nor repeated.
  EXPECT_EQ(1, random.seeds);
  EXPECT_EQ("item.dat", game.tables.item_names[0])
      << "the tables are loaded before the panels move";
  EXPECT_TRUE(game.load.achievements_reached);
}

// A save killed before its rename leaves its temporary file in the records
// folder or, for the sheet, beside the executable; the next start removes it.
// No process ever has the largest pid, so that one is surely gone.
TEST_F(FormLifecycleRules, StartUpRemovesTheTemporaryFilesOfKilledSaves) {
  // The name is a dot, the record's file name, the pid of the saving process, 16 hex digits and
  // ".tmp". The pid decides whether the file is a leftover.
  const std::string gone = ".2147483647.0123456789abcdef.tmp";
  // The test's own pid is certainly alive, so this file stands for a save still under way and must
  // survive.
  const std::string running = "." + std::to_string(::getpid()) + ".0123456789abcdef.tmp";
  for (const auto& name : {folder.Data(".my.dat" + gone), folder.Root() / (".結果.txt" + gone),
                           folder.Data(".ex.dat" + running)}) {
    folder.Write(name, "torn");
  }
  EXPECT_EQ("", Create());
  EXPECT_FALSE(std::filesystem::exists(folder.Data(".my.dat" + gone)));
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / (".結果.txt" + gone)));
  EXPECT_TRUE(std::filesystem::exists(folder.Data(".ex.dat" + running)))
      << "its process still runs";
}

TEST_F(FormLifecycleRules, AFailedLoadEndsStartUpBeforeThePanelsMove) {
  // The other tables and both records stay in place, so the error can only come from shop.dat.
  std::filesystem::remove(folder.Data("shop.dat"));
  EXPECT_EQ(FileErrorText("I/O ｴﾗｰ (2)", folder.Data("shop.dat")), Create());
  EXPECT_EQ(std::vector<std::string>({"HoldWave 1.wav"}), screen.log)
      << "the panels stay out of sight and the title stays empty";
  // The seeding comes before the load, so it has happened even though the load failed.
  EXPECT_EQ(1, random.seeds);
}

TEST_F(FormLifecycleRules, AMissingTitlePictureIsTheLastStepsError) {
  // The fake screen refuses this picture, yet the log below still shows the attempt as its last
  // entry.
  screen.missing_pictures.insert("title.bmp");
  EXPECT_EQ(Sjis("ﾌｧｲﾙ title.bmp は開けません."), Create());
  EXPECT_EQ(
      std::vector<std::string>({"HoldWave 1.wav", "PlacePanels", "LoadTitlePicture title.bmp"}),
      screen.log)
      << "the panels are in place before the title fails";
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& root) {
  // Keyed by path, so two snapshots compare equal whatever order the directory walk takes.
  std::map<std::string, std::string> bytes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) bytes[entry.path().string()] = TempFolder::Read(entry.path());
  }
  return bytes;
}

TEST_F(FormLifecycleRules, AnotherCopyOnTheRecordsEndsStartUpBeforeAnyRecordIsRead) {
  ASSERT_EQ("", Create());
  // Taken after the first start-up, so that whatever the first copy writes is not blamed on the
  // second.
  const std::map<std::string, std::string> before = FolderBytes(folder.Root());

  // The fixture's game stays alive and keeps its lock meanwhile. Both copies run in this one
  // process, so the lock has to refuse a second holder even there.
  FakeScreen second_screen;
  ScriptedRandom second_random;
  Game second{second_screen, second_random, GamePaths(folder.Root())};
  try {
    FormCreate(second);
    ADD_FAILURE() << "the second copy started";
  } catch (const GameError& error) {
    EXPECT_EQ(Sjis("ペルン3はもう起動しているよ!!\r同じ記録で２つ同時には遊べないんだ。"),
              error.Text());
  }
  EXPECT_TRUE(second.session.another_copy_running);
  EXPECT_FALSE(second.load.achievements_reached) << "no record was read";
  EXPECT_EQ("", second.tables.item_names[0]);
  // The sound is held before the lock is tried, so this one entry is expected even from a refused
  // copy.
  EXPECT_EQ(std::vector<std::string>({"HoldWave 1.wav"}), second_screen.log);
  EXPECT_EQ(before, FolderBytes(folder.Root())) << "the second copy touched a file";

  // The same files under another root: the lock belongs to a folder, not to the program, so this
  // start succeeds while the first game still runs.
  TempGameFolder other;
  for (const char* file :
       {"my.dat", "ex.dat", "item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
    TempFolder::Write(other.Data(file), TempFolder::Read(folder.Data(file)));
  }
  Game beside{second_screen, second_random, GamePaths(other.Root())};
  EXPECT_NO_THROW(FormCreate(beside)) << "another folder plays side by side";
  EXPECT_FALSE(beside.session.another_copy_running);
}

// A sync tool or a cleaner may delete, or put something else in the place
// of, any file of the folder while a game plays; the second copy must still
// find the folder taken.
TEST_F(FormLifecycleRules, TheLockHoldsWhateverBecomesOfTheFilesInTheFolder) {
  const std::filesystem::path lock_file = folder.Data("pelun3.lock");
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  // The first row does nothing itself because the loop has already deleted the lock file; the
  // others put something in the emptied place.
  const Change changes[] = {
      {"the old lock file deleted", [] {}},
      {"a folder in its place", [&] { std::filesystem::create_directory(lock_file); }},
      {"a dangling link in its place",
       [&] { std::filesystem::create_symlink(folder.Root() / "gone", lock_file); }},
  };
  ASSERT_EQ("", Create());
  ASSERT_TRUE(game.session.records_lock.has_value());
  for (const Change& change : changes) {
    // Clears what the row before left, be it a folder or a link, and does not mind when nothing is
    // there. Of a link only the link itself goes.
    std::filesystem::remove_all(lock_file);
    change.make();
    FakeScreen second_screen;
    ScriptedRandom second_random;
    Game second{second_screen, second_random, GamePaths(folder.Root())};
    EXPECT_THROW(FormCreate(second), GameError) << change.name;
    EXPECT_TRUE(second.session.another_copy_running) << change.name;
  }
}

TEST_F(FormLifecycleRules, NothingInTheFolderCanStopTheLock) {
  // Here the obstacle is in place before the first start, whereas the test above changes the
  // folder under a running game.
  std::filesystem::create_directory(folder.Data("pelun3.lock"));
  EXPECT_EQ("", Create());
  EXPECT_TRUE(game.session.records_lock.has_value());
  EXPECT_FALSE(game.session.another_copy_running);
}

// The close's answer each time, until the folder is mended.
TEST_F(FormLifecycleRules, AFailedCloseKeepsTheWindowOnceThenAsksWhetherToEndWithoutSaving) {
  // The game remembers between calls that a close has failed, so the closes below must run on this
  // one game in this order: the first throws, the later ones ask.
  ASSERT_EQ("", Create());
  std::filesystem::remove(folder.Data("ex.dat"));
  // A folder under the record's name cannot be written as a file, which gives error 21, "is a
  // directory", on Linux.
  std::filesystem::create_directory(folder.Data("ex.dat"));
  const std::string error = FileErrorText("I/O ｴﾗｰ (21)", folder.Data("ex.dat"));
  const std::string question = error + Sjis("\r実績を保存できなかったよ。\r保存しないで終了する?");

  // Drops the entries of start-up, so the log shows only what the closes do.
  screen.ClearLog();
  try {
    FormClose(game);
    ADD_FAILURE() << "the first failed close did not report its error";
  } catch (const GameError& failure) {
    EXPECT_EQ(error, failure.Text());
  }
  EXPECT_TRUE(screen.log.empty()) << "the first failure only shows its box";

  // The answers are used up in order, No for the first question and Yes for the second.
  screen.answers = {false, true};
  EXPECT_FALSE(FormClose(game)) << "No keeps the window";
  EXPECT_TRUE(FormClose(game)) << "Yes ends";
  // Answering No does not reset anything: the next close asks the same question again instead of
  // throwing.
  EXPECT_EQ(std::vector<std::string>({"AskYesNo " + question, "AskYesNo " + question}), screen.log);

  // Only the folder in the way is removed and no file is put back, so the close has to create
  // ex.dat anew.
  std::filesystem::remove(folder.Data("ex.dat"));
  screen.ClearLog();
  EXPECT_TRUE(FormClose(game)) << "a mended folder is written without a question";
  EXPECT_TRUE(screen.log.empty());
  // Nine lines of "0", the same values that start-up read, so the failed closes have not changed
  // the achievements in memory.
  EXPECT_EQ("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
            TempFolder::Read(folder.Data("ex.dat")));
}

}  // namespace
}  // namespace pelun3::testing
