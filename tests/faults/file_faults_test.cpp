// Every file of the game failing to open or to be written: a folder in the
// file's place, a missing folder, a full disk. Each failure shows its I/O
// error box, and no file that the failure did not reach loses a byte.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/game_error.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/file_error_text.h"
#include "support/file_size_limit.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

// The seven files in load order.
const char* const kLoadOrder[] = {"my.dat",     "ex.dat",      "item.dat", "shop.dat",
                                  "nakama.dat", "reaitem.dat", "name.dat"};

// Builds a complete folder that loads without error, for a test to break one file of. Each file
// carries a value that can be recognised after the load, so the test can tell how far the load
// got.
void WriteDataFolder(const testing::TempGameFolder& folder) {
  GameState record;
  record.tmy.name = Sjis("記録の主");
  record.tmy.achievements.hero_title = 1;
  folder.Write(folder.Data("my.dat"), RecordFileBytes(record));
  folder.Write(folder.Data("ex.dat"),
               AchievementsFileBytes(Achievements{3, 0, 0, 0, 0, 0, 0, 0, 1}));
  // The first line of each table names its own file, so a table filled from the wrong file would
  // show as well as one not filled at all.
  for (const char* table : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
    folder.Write(folder.Data(table), std::string(table) + " line 0\r\n");
  }
}

// Runs the action and turns its outcome into text to compare. "no error" equals no expected box,
// so an action that wrongly succeeds fails the comparison. Exceptions other than GameError pass
// through and fail the test.
std::string ErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const GameError& error) {
    return error.Text();
  }
  return "no error";
}

// A FIFO, a device or a file of any other kind in a file's place is refused
// as a missing file is, at once: the game never waits for a writer nor reads
// a device without end. A file past the cap is refused by its size.
TEST(LoadFaults, AFileThatCannotBeReadEndsTheLoadAndKeepsWhatCameBefore) {
  // A hang here would be the fault itself; the alarm ends the test program
  // rather than the whole test run's time.
  ::alarm(300);
  // The order matters: the values index fault_names below, from kFolderInPlace at 0 to kOversize
  // at 4.
  enum class Fault { kFolderInPlace, kMissing, kFifo, kDeviceLink, kOversize };
  const struct {
    const char* file;
    Fault fault;
    const char* error;
  } rows[] = {
      {"ex.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"item.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"shop.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"shop.dat", Fault::kMissing, "I/O ｴﾗｰ (2)"},
      {"nakama.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"nakama.dat", Fault::kMissing, "I/O ｴﾗｰ (2)"},
      {"reaitem.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"reaitem.dat", Fault::kMissing, "I/O ｴﾗｰ (2)"},
      {"name.dat", Fault::kFolderInPlace, "I/O ｴﾗｰ (21)"},
      {"my.dat", Fault::kFifo, "I/O ｴﾗｰ (2)"},
      {"ex.dat", Fault::kFifo, "I/O ｴﾗｰ (2)"},
      {"item.dat", Fault::kFifo, "I/O ｴﾗｰ (2)"},
      {"name.dat", Fault::kFifo, "I/O ｴﾗｰ (2)"},
      {"my.dat", Fault::kDeviceLink, "I/O ｴﾗｰ (2)"},
      {"shop.dat", Fault::kDeviceLink, "I/O ｴﾗｰ (2)"},
      {"my.dat", Fault::kOversize, "I/O ｴﾗｰ (27)"},
      {"reaitem.dat", Fault::kOversize, "I/O ｴﾗｰ (27)"},
  };
  const char* const fault_names[] = {" is a folder", " missing", " is a FIFO",
                                     " links to /dev/zero", " is past the cap"};
  for (const auto& row : rows) {
    const std::string what = row.file + std::string(fault_names[static_cast<int>(row.fault)]);
    testing::TempGameFolder folder;
    WriteDataFolder(folder);
    const fs::path file = folder.Data(row.file);
    // Where something else takes the file's place, the file is removed first, since a folder, FIFO
    // or link cannot be created over an existing name.
    switch (row.fault) {
      case Fault::kFolderInPlace:
        fs::remove(file);
        fs::create_directory(file);
        break;
      case Fault::kMissing:
        fs::remove(file);
        break;
      case Fault::kFifo:
        fs::remove(file);
        ASSERT_EQ(0, ::mkfifo(file.c_str(), 0600));
        break;
      case Fault::kDeviceLink:
        fs::remove(file);
        // The link's target exists and can be opened, but reading it never reaches an end, so only
        // a check of the file's kind can refuse it.
        fs::create_symlink("/dev/zero", file);
        break;
      case Fault::kOversize:
        // Growing the file to 1 GiB changes its size without the test writing that much data.
        fs::resize_file(file, std::uintmax_t{1} << 30);
        break;
    }

    // State, tables and progress are new for each row, so whatever they hold afterwards came from
    // this load alone.
    GameState state;
    GameTables tables;
    LoadProgress progress;
    EXPECT_EQ(testing::FileErrorText(row.error, file),
              ErrorText([&] { LoadData(GamePaths(folder.Root()), state, tables, progress); }))
        << what;

    // The broken file's place in the load order: 0 for my.dat, 1 for ex.dat, 2 for item.dat, 6 for
    // name.dat. The name is compared as a std::string because two char pointers would compare by
    // address.
    const int broken =
        static_cast<int>(std::find_if(std::begin(kLoadOrder), std::end(kLoadOrder),
                                      [&](const char* f) { return f == std::string(row.file); }) -
                         std::begin(kLoadOrder));
    // The name comes from my.dat, so it must be there whenever a later file broke and stay empty
    // when my.dat itself did.
    EXPECT_EQ(broken > 0 ? Sjis("記録の主") : "", state.tmy.name) << what;
    // hero_title is expected to be 1 only when the load got past ex.dat, at place 1.
    EXPECT_EQ(broken > 1, state.tmy.achievements.hero_title == 1) << what;
    // Same order as kLoadOrder from its third entry on, so loaded[t] belongs to kLoadOrder[t + 2].
    const TextTable* loaded[] = {&tables.item_names, &tables.shop_lines, &tables.nakama_names,
                                 &tables.rare_names, &tables.map_names};
    for (int t = 0; t < 5; ++t) {
      // Checks both directions: earlier tables hold their line, the broken one and later ones do
      // not. With shop.dat broken, at place 3, item.dat passes 2 < 3 and must be loaded, while
      // shop.dat gives 3 < 3 and must not be.
      EXPECT_EQ(t + 2 < broken, (*loaded[t])[0] == std::string(kLoadOrder[t + 2]) + " line 0")
          << what << ", table " << kLoadOrder[t + 2];
    }
  }
  ::alarm(0);
}

// my.dat is first in the load order, so with the whole folder gone the error box names it and no
// other file.
TEST(LoadFaults, AMissingDataFolderIsTheRecordsOpenError) {
  testing::TempGameFolder folder;
  fs::remove_all(folder.Root() / "dat");
  GameState state;
  GameTables tables;
  LoadProgress progress;
  EXPECT_EQ(testing::FileErrorText("I/O ｴﾗｰ (2)", folder.Data("my.dat")),
            ErrorText([&] { LoadData(GamePaths(folder.Root()), state, tables, progress); }));
  // The load stopped at my.dat, before ex.dat, so the flag must still be false.
  EXPECT_FALSE(progress.achievements_reached);
}

// Where each save's files lie; the sheet is beside the executable.
fs::path FilePath(const testing::TempGameFolder& folder, const std::string& file) {
  return file == "sheet" ? GamePaths(folder.Root()).ResultsSheet() : folder.Data(file);
}

// Counts .tmp files under the whole root, which covers both the data folder and the place of the
// sheet.
size_t StrayTemporaryFiles(const testing::TempGameFolder& folder) {
  size_t stray = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Root())) {
    stray += entry.path().extension() == ".tmp";
  }
  return stray;
}

// Each row writes old files, breaks the folder, runs one save and then compares the error box and
// the bytes on disk. A record save writes my.dat before the sheet, so a failure at the sheet
// leaves a new my.dat beside the old sheet.
TEST(SaveFaults, AFailedSaveShowsItsErrorAndKeepsEveryEarlierFileWhole) {
  enum class Save { kRecord, kAchievements };
  // Returns a function rather than acting at once, because the row table is built before any row's
  // folder exists.
  const auto folder_in_place = [](const char* file) {
    return [file](const testing::TempGameFolder& f) {
      fs::remove(FilePath(f, file));
      fs::create_directory(FilePath(f, file));
    };
  };
  // No write bit left: what the player does to keep a file as it is.
  const auto read_only = [](const char* file) {
    return [file](const testing::TempGameFolder& f) {
      // Replacing a file by rename needs write access to its folder only, so the file's mode alone
      // would not stop that. The rows still expect 13, EACCES, and the old bytes.
      fs::permissions(FilePath(f, file), fs::perms(0444));
    };
  };
  // The sheet lies outside dat and survives this, which is why these rows list only the sheet as
  // kept.
  const auto no_data_folder = [](const testing::TempGameFolder& f) {
    fs::remove_all(f.Root() / "dat");
  };
  const auto nothing = [](const testing::TempGameFolder&) {};
  const struct {
    const char* what;
    Save save;
    std::function<void(const testing::TempGameFolder&)> break_folder;
    rlim_t disk_left;  // the file-size limit of a full disk; 0 for none
    // Length of the score label, used to make the sheet large. With a 2048-byte limit, my.dat
    // still fits while a 4096-byte label takes the sheet past it, so the failure falls on the
    // second file.
    size_t score_label_bytes;
    const char* error;
    // A file replaced by a folder or removed with dat is left out of this list, as it has no bytes
    // to read back.
    std::vector<std::string> kept;     // files that keep their old bytes
    std::vector<std::string> written;  // files that hold the new bytes
  } rows[] = {
      {"my.dat is a folder",
       Save::kRecord,
       folder_in_place("my.dat"),
       0,
       8,
       "I/O ｴﾗｰ (21)",
       {"sheet", "ex.dat"},
       {}},
      {"no data folder for my.dat",
       Save::kRecord,
       no_data_folder,
       0,
       8,
       "I/O ｴﾗｰ (2)",
       {"sheet"},
       {}},
      {"disk full while writing my.dat",
       Save::kRecord,
       nothing,
       64,
       8,
       "I/O ｴﾗｰ (27)",
       {"my.dat", "sheet"},
       {}},
      {"the sheet is a folder",
       Save::kRecord,
       folder_in_place("sheet"),
       0,
       8,
       "I/O ｴﾗｰ (21)",
       {},
       {"my.dat"}},
      {"disk full while writing the sheet",
       Save::kRecord,
       nothing,
       2048,
       4096,
       "I/O ｴﾗｰ (27)",
       {"sheet"},
       {"my.dat"}},
      {"ex.dat is a folder",
       Save::kAchievements,
       folder_in_place("ex.dat"),
       0,
       0,
       "I/O ｴﾗｰ (21)",
       {"my.dat", "sheet"},
       {}},
      {"no data folder for ex.dat",
       Save::kAchievements,
       no_data_folder,
       0,
       0,
       "I/O ｴﾗｰ (2)",
       {"sheet"},
       {}},
      {"disk full while writing ex.dat",
       Save::kAchievements,
       nothing,
       8,
       0,
       "I/O ｴﾗｰ (27)",
       {"ex.dat", "my.dat", "sheet"},
       {}},
      {"my.dat made read-only",
       Save::kRecord,
       read_only("my.dat"),
       0,
       8,
       "I/O ｴﾗｰ (13)",
       {"my.dat", "sheet", "ex.dat"},
       {}},
      {"the sheet made read-only",
       Save::kRecord,
       read_only("sheet"),
       0,
       8,
       "I/O ｴﾗｰ (13)",
       {"sheet"},
       {"my.dat"}},
      {"ex.dat made read-only",
       Save::kAchievements,
       read_only("ex.dat"),
       0,
       0,
       "I/O ｴﾗｰ (13)",
       {"ex.dat", "my.dat", "sheet"},
       {}},
  };
  for (const auto& row : rows) {
    testing::TempGameFolder folder;
    const GamePaths paths(folder.Root());
    const std::map<std::string, std::string> old_bytes = {{"my.dat", "old record\r\n"},
                                                          {"ex.dat", "old achievements\r\n"},
                                                          {"sheet", "old sheet\r\n"}};
    // The old files go in before the folder is broken, since a break may remove them or the folder
    // they lie in.
    for (const auto& [file, bytes] : old_bytes) folder.Write(FilePath(folder, file), bytes);
    row.break_folder(folder);

    GameState state;
    state.tmy.name = Sjis("新記録");
    state.tmy.achievements.fuwa_count = 7;
    const GameTables tables;
    const std::string score_label(row.score_label_bytes, 'p');
    const std::string error = ErrorText([&] {
      // The limit lives inside the action, so it ends when the save returns or throws, before the
      // checks below run. It is a file-size limit, hence error 27, EFBIG, and not the ENOSPC of a
      // disk that is really full.
      std::optional<testing::FileSizeLimit> full_disk;
      if (row.disk_left > 0) full_disk.emplace(row.disk_left);
      LoadProgress progress;
      // Set by hand, because no load ran here to set it.
      progress.achievements_reached = true;
      if (row.save == Save::kRecord) {
        SaveRecord(paths, state, tables, score_label, progress);
      } else {
        SaveAchievements(paths, state, progress);
      }
    });

    // The box names the file that failed: ex.dat, the sheet once my.dat
    // was written, my.dat otherwise.
    const std::string failed = row.save == Save::kAchievements ? "ex.dat"
                               : std::count(row.written.begin(), row.written.end(), "my.dat") > 0
                                   ? "sheet"
                                   : "my.dat";
    EXPECT_EQ(testing::FileErrorText(row.error, FilePath(folder, failed)), error) << row.what;
    // The old texts differ from anything this save would write, so equal bytes mean the file was
    // not touched or cut short.
    for (const std::string& file : row.kept) {
      EXPECT_EQ(old_bytes.at(file), folder.Read(FilePath(folder, file)))
          << row.what << ": " << file;
    }
    for (const std::string& file : row.written) {
      // Record bytes suit every entry, since my.dat is the only file any row lists as written.
      EXPECT_EQ(RecordFileBytes(state), folder.Read(FilePath(folder, file)))
          << row.what << ": " << file;
    }
    // A failed save must also clean up after itself and leave no temporary file behind.
    EXPECT_EQ(0u, StrayTemporaryFiles(folder)) << row.what;
  }
}

}  // namespace
}  // namespace pelun3
