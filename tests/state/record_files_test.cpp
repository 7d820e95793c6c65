// The start-up load and the saves: my.dat, ex.dat, the five tables and the
// results sheet, byte for byte, with what stays when a file fails.
#include "state/record_files.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "state/game_error.h"
#include "state/sjis.h"
#include "support/file_error_text.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

// Puts CR LF after each line, the last one too: Lines({"a", "b"}) gives "a\r\nb\r\n".
std::string Lines(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string ZeroLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "0\r\n";
  return bytes;
}

// gtest builds a new fixture for each test, so folder, state, tables and progress start fresh
// there. Load() fills the last three and the saves read from them; a row loop that checks what a
// failed load leaves must reset them itself.
class RecordFiles : public ::testing::Test {
 protected:
  testing::TempGameFolder folder;
  // Must stay below folder: members are initialised in the order of their declaration, and this
  // one reads folder.Root().
  GamePaths paths{folder.Root()};
  GameState state;
  GameTables tables;
  LoadProgress progress;

  // Writes a set of files that loads without an error; tests call it first and then break or
  // replace the file they are about. my.dat is the name and 274 numbers: 18 single fields and 256
  // item counts.
  void WriteAllFiles() {
    folder.Write(folder.Data("my.dat"), Lines({Sjis("ペルン")}) + ZeroLines(274));
    // Nine different values, so a field filled from the wrong line shows: fuwa_count must get 1
    // and hero_title 9.
    folder.Write(folder.Data("ex.dat"), Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    for (const char* table : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
      folder.Write(folder.Data(table),
                   Lines({std::string(table) + " 0", std::string(table) + " 1"}));
    }
  }

  // Runs the load and returns the text of its error box, or "" without one.
  std::string Load() {
    try {
      LoadData(paths, state, tables, progress);
    } catch (const GameError& error) {
      return error.Text();
    }
    return "";
  }
};

TEST_F(RecordFiles, LoadsEveryFileInOrder) {
  WriteAllFiles();
  EXPECT_EQ("", Load());
  EXPECT_EQ(Sjis("ペルン"), state.tmy.name);
  EXPECT_EQ(9, state.tmy.achievements.hero_title);
  EXPECT_EQ(1, state.tmy.achievements.fuwa_count);
  EXPECT_EQ("item.dat 1", tables.item_names[1]);
  EXPECT_EQ("name.dat 0", tables.map_names[0]);
  EXPECT_EQ("", tables.map_names[2]) << "a short table is no error";
  EXPECT_TRUE(progress.achievements_reached);
}

// A table line can be as long as the reader's cap allows; every message
// that carries one would then hold the window for as long as its layout
// takes (a minute and more for a mebibyte). A line is cut to the whole
// characters of its first 1,024 bytes as it is read.
TEST_F(RecordFiles, ATableLineLongerThan1024BytesIsCutToItsWholeCharacters) {
  WriteAllFiles();
  std::string full_width;
  for (int i = 0; i < 2000; ++i) full_width += Sjis("あ");
  // The cut never splits a character: full-width text keeps 512 characters, but with an "a" in
  // front only 511 fit, 1 + 2 * 511 = 1,023 bytes. A line within the limit is not touched, even if
  // it ends in half a character. The longest row makes a file of 1,048,568 bytes with its line
  // ends and "next", 8 short of a mebibyte, so the cap on the file does not refuse it.
  const struct {
    const char* name;
    std::string line;
    std::string kept;
  } rows[] = {
      {"a short line ending in a lead byte", "a\x81", "a\x81"},
      {"exactly the most", std::string(1024, 'a'), std::string(1024, 'a')},
      {"a byte over", std::string(1025, 'a'), std::string(1024, 'a')},
      {"4,000 bytes of full-width", full_width, full_width.substr(0, 1024)},
      {"a character across the cut", "a" + full_width, "a" + full_width.substr(0, 1022)},
      {"nearly a mebibyte", std::string((std::size_t{1} << 20) - 16, 'x'), std::string(1024, 'x')},
  };
  for (const auto& row : rows) {
    folder.Write(folder.Data("item.dat"), Lines({row.line, "next"}));
    EXPECT_EQ("", Load()) << row.name;
    EXPECT_EQ(row.kept, tables.item_names[0]) << row.name;
    // The rest of a cut line is skipped, not read as the next entry.
    EXPECT_EQ("next", tables.item_names[1]) << row.name;
  }
}

// The load goes through my.dat, ex.dat and then the tables, from item.dat to name.dat, and stops
// at the first fault. What came before the fault stays, and what comes after it is not touched.
TEST_F(RecordFiles, AFailedFileEndsTheLoadAndKeepsWhatWasRead) {
  const struct {
    const char* what;
    const char* file_to_break;  // removed, or given bad content
    std::string content;        // empty: the file is missing
    const char* error;
    bool record_read;
    // Set once the load gets as far as ex.dat, even if that file is then missing or bad; it does
    // not mean that the achievements were read.
    bool achievements_reached;
    int tables_read;
  } rows[] = {
      {"missing my.dat", "my.dat", "", "I/O ｴﾗｰ (2)", false, false, 0},
      {"missing ex.dat", "ex.dat", "", "I/O ｴﾗｰ (2)", true, true, 0},
      {"missing item.dat empties all tables", "item.dat", "", "I/O ｴﾗｰ (2)", true, true, 0},
      {"missing name.dat", "name.dat", "", "I/O ｴﾗｰ (2)", true, true, 4},
      {"bad number in ex.dat", "ex.dat", "1\r\nx\r\n", "入力値が数値ではありません.", true, true,
       0},
  };
  for (const auto& row : rows) {
    WriteAllFiles();
    state = {};
    tables = {};
    progress = {};
    std::filesystem::remove(folder.Data(row.file_to_break));
    if (!row.content.empty()) folder.Write(folder.Data(row.file_to_break), row.content);

    EXPECT_EQ(testing::FileErrorText(row.error, folder.Data(row.file_to_break)), Load())
        << row.what;
    EXPECT_EQ(row.record_read ? Sjis("ペルン") : "", state.tmy.name) << row.what;
    EXPECT_EQ(row.achievements_reached, progress.achievements_reached) << row.what;
    const TextTable* order[] = {&tables.item_names, &tables.shop_lines, &tables.nakama_names,
                                &tables.rare_names, &tables.map_names};
    for (int t = 0; t < 5; ++t) {
      // An empty first line marks a table that was not read, since WriteAllFiles gives each table
      // a first line with text.
      EXPECT_EQ(t < row.tables_read, !(*order[t])[0].empty()) << row.what << ", table " << t;
    }
  }
}

// The lines after the name go to gold, lv and reserved1 in turn. "12abc" leaves 12 in lv and ends
// the load, so the 7 never gets to reserved1 and ex.dat is not reached.
TEST_F(RecordFiles, ABadNumberKeepsItsDigitsAndStopsTheRecord) {
  WriteAllFiles();
  folder.Write(folder.Data("my.dat"), Lines({"name", "5", "12abc", "7"}));
  EXPECT_EQ(testing::FileErrorText("入力値が数値ではありません.", folder.Data("my.dat")), Load());
  EXPECT_EQ(5, state.tmy.gold);
  EXPECT_EQ(12, state.tmy.lv) << "the field at fault keeps the digits before the fault";
  EXPECT_EQ(0, state.tmy.reserved1) << "nothing after the fault is read";
  EXPECT_FALSE(progress.achievements_reached);
}

TEST_F(RecordFiles, ARecordOfOnlyItsNameLoadsZeros) {
  WriteAllFiles();
  folder.Write(folder.Data("my.dat"), " two  blanks \r\n");
  // A value from before the load, to show that a field without a line is set to 0 and does not
  // keep what it held.
  state.tmy.gold = 99;
  EXPECT_EQ("", Load());
  EXPECT_EQ(" two  blanks ", state.tmy.name);
  EXPECT_EQ(0, state.tmy.gold);
}

TEST_F(RecordFiles, AFolderInPlaceOfTheRecordIsAnIoError) {
  WriteAllFiles();
  std::filesystem::remove(folder.Data("my.dat"));
  std::filesystem::create_directory(folder.Data("my.dat"));
  // 21 is EISDIR on Linux, the error for a folder where a file is expected.
  EXPECT_EQ(testing::FileErrorText("I/O ｴﾗｰ (21)", folder.Data("my.dat")), Load());
}

// Blanks around the name, negative numbers, both ends of the 32-bit range and the first and last
// item slot must all come through a save unchanged.
GameState SampleState() {
  GameState s;
  Tmy& t = s.tmy;
  t.name = Sjis("  勇者 ");
  t.gold = 1234;
  t.lv = -3;
  t.reserved1 = 7;
  t.reserved2 = -8;
  t.max_hp = 10;
  t.max_mp = 11;
  t.hp = -5;
  t.mp = 2;
  t.stat_str = 21;
  t.stat_int = 22;
  t.stat_vit = 23;
  t.stat_adx = 24;
  t.item_total = 6;
  t.map_no = 1;
  t.exp = 29;
  t.rare = 31;
  t.hi_score = INT32_MIN;
  t.nakama = INT32_MAX;
  t.item_count[0] = 1;
  t.item_count[99] = -5;
  t.item_count[255] = 10;
  return s;
}

TEST_F(RecordFiles, TheRecordFileHasItsExactBytes) {
  // After the name and 18 fields comes one line for each of the 256 item slots: 1 for slot 0, 98
  // zeros for slots 1 to 98, -5 for slot 99, 155 zeros for slots 100 to 254 and 10 for slot 255.
  const std::string expected = Lines({Sjis("  勇者 "),
                                      "1234",
                                      "-3",
                                      "7",
                                      "-8",
                                      "10",
                                      "11",
                                      "-5",
                                      "2",
                                      "21",
                                      "22",
                                      "23",
                                      "24",
                                      "6",
                                      "1",
                                      "29",
                                      "31",
                                      "-2147483648",
                                      "2147483647",
                                      "1"}) +
                               ZeroLines(98) + "-5\r\n" + ZeroLines(155) + "10\r\n";
  EXPECT_EQ(expected, RecordFileBytes(SampleState()));
}

TEST_F(RecordFiles, SavingAndLoadingGivesEverythingBack) {
  WriteAllFiles();
  const GameState saved = SampleState();
  SaveRecord(paths, saved, tables, "POINT:0", progress);
  ASSERT_EQ("", Load());
  EXPECT_EQ(saved.tmy.name, state.tmy.name);
  // Comparing the file bytes of both states covers every field the record holds without naming
  // each one.
  EXPECT_EQ(RecordFileBytes(saved), RecordFileBytes(state));
  EXPECT_EQ(saved.tmy.item_count, state.tmy.item_count);
}

// An editor may save the files with LF or CR line ends: they read as the
// game's own CR LF, and the next save writes CR LF again.
TEST_F(RecordFiles, RecordsWithLfOrCrLineEndsReadAsTheirCrLfSelves) {
  GameState saved = SampleState();
  saved.tmy.achievements = {21, 3, 0, 1, 0, 1, 0, 0, 1};
  const std::string record = RecordFileBytes(saved);
  const std::string achievements = AchievementsFileBytes(saved.tmy.achievements);
  // Swaps each CR LF for line_end: next is where a line's CR LF starts, and + 2 steps over it. The
  // input must end in CR LF, as both file texts here do, since find would return npos for a last
  // line without one.
  const auto with_line_ends = [](std::string bytes, const std::string& line_end) {
    std::string converted;
    for (size_t at = 0, next; at < bytes.size(); at = next + 2) {
      next = bytes.find("\r\n", at);
      converted += bytes.substr(at, next - at) + line_end;
    }
    return converted;
  };
  for (const std::string line_end : {"\n", "\r"}) {
    WriteAllFiles();
    state = {};
    folder.Write(folder.Data("my.dat"), with_line_ends(record, line_end));
    folder.Write(folder.Data("ex.dat"), with_line_ends(achievements, line_end));
    ASSERT_EQ("", Load()) << "line end " << int(line_end[0]);
    EXPECT_EQ(record, RecordFileBytes(state)) << "line end " << int(line_end[0]);
    EXPECT_EQ(achievements, AchievementsFileBytes(state.tmy.achievements))
        << "line end " << int(line_end[0]);
  }
}

// A record or achievements file that failed to load is kept beside it as
// NAME.damaged, exactly as it was, before the first save writes over it; a
// later save leaves that copy, and an older copy is never replaced.
TEST_F(RecordFiles, ADamagedFileIsKeptAsideBeforeItIsFirstOverwritten) {
  // The three bytes of a UTF-8 byte order mark stand before the first digit, so the first line is
  // not a number and the load fails there.
  const std::string bom_ex_dat =
      "\xEF\xBB\xBF"
      "1\r\n2\r\n";
  const std::string bad_my_dat = Lines({"name", "7x"});
  const struct {
    const char* what;
    const char* file;
    std::string damaged;
    bool older_copy;  // a NAME.damaged from an earlier time is there
  } rows[] = {
      {"a BOM in ex.dat", "ex.dat", bom_ex_dat, false},
      {"7x in my.dat", "my.dat", bad_my_dat, false},
      {"7x in my.dat, an older copy there", "my.dat", bad_my_dat, true},
  };
  for (const auto& row : rows) {
    WriteAllFiles();
    state = {};
    progress = {};
    const std::filesystem::path file = folder.Data(row.file);
    const std::filesystem::path copy = folder.Data(std::string(row.file) + ".damaged");
    // The folder is the same for all rows, and a copy left by the row before would hide whether
    // this row made its own.
    std::filesystem::remove(copy);
    folder.Write(file, row.damaged);
    if (row.older_copy) folder.Write(copy, "older\r\n");
    EXPECT_EQ(testing::FileErrorText("入力値が数値ではありません.", file), Load()) << row.what;
    EXPECT_FALSE(std::filesystem::exists(copy) && !row.older_copy)
        << row.what << ": only a save keeps it aside";

    const auto save = [&] {
      // SaveAchievements leaves an existing ex.dat alone unless this is set.
      progress.achievements_reached = true;
      if (std::string(row.file) == "my.dat") {
        SaveRecord(paths, state, tables, "POINT", progress);
      } else {
        SaveAchievements(paths, state, progress);
      }
    };
    save();
    const std::string kept = row.older_copy ? "older\r\n" : row.damaged;
    EXPECT_EQ(kept, folder.Read(copy)) << row.what;
    EXPECT_NE(row.damaged, folder.Read(file)) << row.what << ": the save wrote the file";
    // The file is damaged once more after the first save; if the second save made a new copy, it
    // would hold these bytes.
    folder.Write(file, "damaged again\r\n");
    save();
    EXPECT_EQ(kept, folder.Read(copy)) << row.what << ": the copy is made once";
  }
}

TEST_F(RecordFiles, FilesThatLoadedAreNeverCopiedAside) {
  WriteAllFiles();
  ASSERT_EQ("", Load());
  SaveRecord(paths, state, tables, "POINT", progress);
  SaveAchievements(paths, state, progress);
  EXPECT_FALSE(std::filesystem::exists(folder.Data("my.dat.damaged")));
  EXPECT_FALSE(std::filesystem::exists(folder.Data("ex.dat.damaged")));
}

TEST_F(RecordFiles, TheAchievementsFileHasItsExactBytes) {
  // The values go to the fields in the order they are declared, and the file's lines must come out
  // in the same order, so a field moved in Achievements without its line fails here.
  Achievements a{100, 2, 3, 1, 0, 1, 0, 1, -1};
  EXPECT_EQ(Lines({"100", "2", "3", "1", "0", "1", "0", "1", "-1"}), AchievementsFileBytes(a));
}

TEST_F(RecordFiles, TheResultsSheetHasItsExactBytes) {
  GameState s = SampleState();
  tables.map_names[1] = Sjis("ぬかるみ");
  const std::string head = Lines(
      {Sjis("■ポルカモルカデータ3"), Sjis("名前：  勇者 さん"), "LV:-3 MAXHP:10 MAXMP:11",
       "STR:21 INT:22 VIT:23 ADX:24", Sjis("ITEM:6 レア:31"),
       Sjis("GOLD:1234G 仲間:2147483647人 STAGE:ぬかるみのほこら"), Sjis("POINT:12万3456点")});
  EXPECT_EQ(head + "\r\n", ResultsSheetBytes(s, tables, Sjis("POINT:12万3456点")))
      << "no title earned: the eighth line is empty";

  // Three counters come first, then six flags. 21 is enough for a counter's title where 20 below
  // is not, and a flag earns its title at 1 but not at 2, so being other than zero is not enough.
  s.tmy.achievements = {21, 21, 21, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(head +
                Sjis("称号:【ﾌﾜﾌﾜﾏﾆｱ】【ｴﾝｴﾝﾏﾆｱ】【ｴﾝｼﾞｪﾙ】【ジル剣法伝道師】【Ｍ法伝道師】"
                     "【光速ネコ】【ﾄﾚｼﾞｬｰﾊﾝﾀｰ】【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】【黄金王ｻﾞﾙﾊﾞﾛｽ】") +
                "\r\n",
            ResultsSheetBytes(s, tables, Sjis("POINT:12万3456点")));

  s.tmy.achievements = {20, 20, 20, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(head + "\r\n", ResultsSheetBytes(s, tables, Sjis("POINT:12万3456点")))
      << "a counter of 20 and a flag of 2 earn nothing";
}

// SaveRecord writes the record first and the sheet after it. The folder at my.dat's name makes the
// record's write throw, so the sheet is never begun and cannot show a game that was not saved.
TEST_F(RecordFiles, AFailedRecordSaveWritesNoSheetAndKeepsTheOldRecord) {
  std::filesystem::create_directory(folder.Data("my.dat"));
  try {
    SaveRecord(paths, SampleState(), tables, "", progress);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(testing::FileErrorText("I/O ｴﾗｰ (21)", folder.Data("my.dat")), error.Text());
  }
  EXPECT_FALSE(std::filesystem::exists(paths.ResultsSheet()));
}

// Nothing is rolled back: when the sheet fails, SaveRecord throws though my.dat already has the
// new record. A caller must not take the error to mean that the old record is still there.
TEST_F(RecordFiles, AFailedSheetComesAfterTheRecordWasWritten) {
  std::filesystem::create_directory(paths.ResultsSheet());
  EXPECT_THROW(SaveRecord(paths, SampleState(), tables, "", progress), GameError);
  EXPECT_EQ(RecordFileBytes(SampleState()), folder.Read(folder.Data("my.dat")));
}

// An existing ex.dat is written over only when the load had reached it; otherwise a state that was
// never filled from the file would replace the player's achievements. Where no file exists nothing
// can be lost, so it is written even with never_reached.
TEST_F(RecordFiles, TheCloseNeverWipesAchievementsThatWereNeverRead) {
  state.tmy.achievements.fuwa_count = 5;
  folder.Write(folder.Data("ex.dat"), "kept\r\n");

  LoadProgress never_reached;
  LoadProgress reached;
  reached.achievements_reached = true;
  SaveAchievements(paths, state, never_reached);
  EXPECT_EQ("kept\r\n", folder.Read(folder.Data("ex.dat")));

  SaveAchievements(paths, state, reached);
  EXPECT_EQ(AchievementsFileBytes(state.tmy.achievements), folder.Read(folder.Data("ex.dat")));

  std::filesystem::remove(folder.Data("ex.dat"));
  SaveAchievements(paths, state, never_reached);
  EXPECT_EQ(AchievementsFileBytes(state.tmy.achievements), folder.Read(folder.Data("ex.dat")))
      << "a missing ex.dat is created at the close";
}

// The close after a start-up that failed somewhere: ex.dat is kept only when
// the load stopped before it; once the load reached it, the close writes it,
// and a close that cannot is an error, never a silent skip.
TEST_F(RecordFiles, TheCloseWritesTheAchievementsOnceStartUpReachedThem) {
  const struct {
    const char* what;
    std::function<void(const testing::TempGameFolder&)> damage;
    const char* close_error;  // "" when the close writes ex.dat
    bool ex_dat_kept;
  } rows[] = {
      {"my.dat missing: the load never reached ex.dat",
       [](const auto& f) { std::filesystem::remove(f.Data("my.dat")); }, "", true},
      {"ex.dat missing", [](const auto& f) { std::filesystem::remove(f.Data("ex.dat")); }, "",
       false},
      {"ex.dat with a bad number", [](const auto& f) { f.Write(f.Data("ex.dat"), "1\r\nx\r\n"); },
       "", false},
      {"a folder in place of ex.dat",
       [](const auto& f) {
         std::filesystem::remove(f.Data("ex.dat"));
         std::filesystem::create_directory(f.Data("ex.dat"));
       },
       "I/O ｴﾗｰ (21)", false},
  };
  for (const auto& row : rows) {
    WriteAllFiles();
    state = {};
    tables = {};
    progress = {};
    row.damage(folder);
    const bool folder_in_place = std::filesystem::is_directory(folder.Data("ex.dat"));
    const std::string before = folder_in_place ? "" : folder.Read(folder.Data("ex.dat"));
    EXPECT_NE("", Load()) << row.what;
    // Differs from the 1 that WriteAllFiles puts in ex.dat, so a file the close wrote cannot be
    // mistaken for the one that was there.
    state.tmy.achievements.fuwa_count = 5;

    std::string close_error;
    try {
      SaveAchievements(paths, state, progress);
    } catch (const GameError& error) {
      close_error = error.Text();
    }

    EXPECT_EQ(*row.close_error == '\0'
                  ? ""
                  : testing::FileErrorText(row.close_error, folder.Data("ex.dat")),
              close_error)
        << row.what;
    // A folder has no bytes to compare, so this row checks only that the failed close left it in
    // place.
    if (folder_in_place) {
      EXPECT_TRUE(std::filesystem::is_directory(folder.Data("ex.dat"))) << row.what;
      std::filesystem::remove(folder.Data("ex.dat"));
    } else {
      EXPECT_EQ(row.ex_dat_kept ? before : AchievementsFileBytes(state.tmy.achievements),
                folder.Read(folder.Data("ex.dat")))
          << row.what;
    }
  }
}

}  // namespace
}  // namespace pelun3
