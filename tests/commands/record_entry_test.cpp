// The record entry's OK, the tips and the record reset, down to the bytes of
// my.dat and the results sheet they write.
#include "commands/record_entry.h"

#include <fstream>

#include <gtest/gtest.h>

#include "command_test.h"
#include "state/game_error.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"

namespace pelun3::testing {
namespace {

// Builds the exact bytes of a text file in which the last line has its CR LF too, for comparing a
// whole file at once.
std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The reverse of Lines. Empty lines are kept, so "a", CR LF, CR LF gives "a" and "". Bytes after
// the last CR LF are dropped, so a missing final line end shows up as one line too few.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t end = 0;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class RecordEntryTest : public CommandTest {
 protected:
  // The paths point into the fixture's temporary folder before a test writes anything, so my.dat
  // and the results sheet land there. No run is started here; OpenEntry does that where it is
  // needed.
  void SetUp() override { game.paths = GamePaths(folder.Root()); }

  // The run has ended with a score above the best; the entry is open.
  void OpenEntry(int32_t score) {
    // Starting and ending the run come first, as the values below must replace what those two
    // steps leave. The two captions are set by hand so that a test can see whether they are used
    // or overwritten.
    StartRun();
    EndRun();
    game.state.score = score;
    hero().hi_score = 100;
    hero().name = "old";
    game.state.phase = RunPhase::kRecordEntryOpen;
    screen.SetVisible(Control::entry_box, true);
    screen.SetEnabled(Control::re, false);
    screen.SetCaption(Control::score_l, Sjis("POINT:777点"));
    screen.SetCaption(Control::hi_l, "best so far");
  }

  std::string RecordFile() const { return TempGameFolder::Read(game.paths.Data("my.dat")); }
  std::string Sheet() const { return TempGameFolder::Read(game.paths.ResultsSheet()); }

  TempGameFolder folder;
};

TEST_F(RecordEntryTest, AnEmptyNameIsAskedForAndNothingIsStored) {
  OpenEntry(777);
  screen.SetCaption(Control::entry_l, "");
  screen.ClearLog();
  Button2Click(game);

  EXPECT_EQ(
      (std::vector<std::string>{"PlayWave on.wav", "ShowMessage " + Sjis("名前を入力してね")}),
      screen.log);
  EXPECT_TRUE(screen.Visible(Control::entry_box));
  EXPECT_FALSE(screen.Enabled(Control::re));
  EXPECT_EQ(100, hero().hi_score);
  EXPECT_FALSE(std::filesystem::exists(game.paths.Data("my.dat")));
}

TEST_F(RecordEntryTest, ANameOfOneBlankIsStoredWithTheRunsScore) {
  OpenEntry(777);
  screen.SetCaption(Control::entry_l, " ");
  screen.ClearLog();
  Button2Click(game);

  EXPECT_EQ(std::vector<std::string>{"PlayWave on.wav"}, screen.log);
  EXPECT_FALSE(screen.Visible(Control::entry_box));
  EXPECT_TRUE(screen.Enabled(Control::re));
  EXPECT_EQ(777, hero().hi_score);
  EXPECT_EQ(" ", hero().name);
  EXPECT_EQ(Sjis("ＴＲＹ　ＡＧＡＩＮ　！！！"), screen.Caption(Control::stage_l));
  EXPECT_EQ("best so far", screen.Caption(Control::hi_l));  // no refresh until the next game

  const std::vector<std::string> record = SplitLines(RecordFile());
  // The record has 19 lines for the name and the numbers, followed by 256 item counts, which makes
  // 275. A line break inside the name would raise this number.
  ASSERT_EQ(275u, record.size());
  EXPECT_EQ(" ", record[0]);
  EXPECT_EQ("777", record[17]);  // hi_score
  const std::vector<std::string> sheet = SplitLines(Sheet());
  ASSERT_EQ(8u, sheet.size());
  EXPECT_EQ(Sjis("名前： さん"), sheet[1]);
  // The points line of the sheet is the caption of the score label, taken over as it stands.
  EXPECT_EQ(Sjis("POINT:777点"), sheet[6]);
}

// A name that did not come through the edit box: a lead byte before a CR
// must not carry the CR into the record, where it would end the name's line
// and shift every number after it.
TEST_F(RecordEntryTest, NoControlByteOfANameReachesTheRecordOrTheSheet) {
  OpenEntry(777);
  screen.SetCaption(Control::entry_l, "AB\x82\rC\x88\n\x1a");
  Button2Click(game);

  EXPECT_EQ("ABC", hero().name);
  const std::vector<std::string> record = SplitLines(RecordFile());
  ASSERT_EQ(275u, record.size());
  EXPECT_EQ("ABC", record[0]);
  EXPECT_EQ("777", record[17]);
  const std::vector<std::string> sheet = SplitLines(Sheet());
  ASSERT_EQ(8u, sheet.size());
  EXPECT_EQ(Sjis("名前：ABCさん"), sheet[1]);
  for (const std::string& bytes : {RecordFile(), Sheet()}) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte == '\r' || byte == '\n') {
        EXPECT_EQ(bytes.substr(byte == '\r' ? i : i - 1, 2), "\r\n")
            << "a line break that is no line end at " << i;
      } else {
        EXPECT_GE(byte, 0x20) << "at " << i;
      }
    }
  }
}

// A full disk or a read-only folder must not cost the record: the entry stays
// open with the name typed, and OK can be pressed again once there is room.
TEST_F(RecordEntryTest, AFailedSaveKeepsTheEntryOpenUntilMyDatIsWritten) {
  OpenEntry(777);
  const std::filesystem::path in_the_way = game.paths.Data("my.dat") / "in the way";
  std::filesystem::create_directories(in_the_way);
  screen.SetCaption(Control::entry_l, "pelun");
  screen.SetCaption(Control::stage_l, "map");
  EXPECT_THROW(Button2Click(game), GameError);

  EXPECT_TRUE(screen.Visible(Control::entry_box));
  EXPECT_FALSE(screen.Enabled(Control::re));
  EXPECT_EQ(RunPhase::kRecordEntryOpen, game.state.phase);
  EXPECT_EQ("pelun", screen.Caption(Control::entry_l));
  EXPECT_EQ(100, hero().hi_score) << "the record is taken only once my.dat holds it";
  EXPECT_EQ("old", hero().name);
  EXPECT_EQ("map", screen.Caption(Control::stage_l));
  EXPECT_FALSE(std::filesystem::exists(game.paths.ResultsSheet()));

  std::filesystem::remove_all(game.paths.Data("my.dat"));
  Button2Click(game);
  EXPECT_FALSE(screen.Visible(Control::entry_box));
  EXPECT_TRUE(screen.Enabled(Control::re));
  EXPECT_EQ(RunPhase::kRunOver, game.state.phase);
  EXPECT_EQ(777, hero().hi_score);
  EXPECT_EQ(Lines({"pelun"}), RecordFile().substr(0, 7));
  EXPECT_EQ(Sjis("ＴＲＹ　ＡＧＡＩＮ　！！！"), screen.Caption(Control::stage_l));
}

// Once my.dat holds the record it is taken, even when the results sheet then
// fails: the sheet is written again with the next record.
TEST_F(RecordEntryTest, AFailedResultsSheetAfterMyDatClosesTheEntry) {
  OpenEntry(777);
  std::filesystem::create_directories(game.paths.ResultsSheet() / "in the way");
  screen.SetCaption(Control::entry_l, "pelun");
  screen.SetCaption(Control::stage_l, "map");
  EXPECT_THROW(Button2Click(game), GameError);

  EXPECT_FALSE(screen.Visible(Control::entry_box));
  EXPECT_TRUE(screen.Enabled(Control::re));
  EXPECT_EQ(RunPhase::kRunOver, game.state.phase);
  EXPECT_EQ(777, hero().hi_score);
  EXPECT_EQ("pelun", hero().name);
  EXPECT_EQ(Lines({"pelun"}), RecordFile().substr(0, 7));
  EXPECT_EQ("map", screen.Caption(Control::stage_l));
}

// Two presses must log the same sound and text twice. The entry stays open with the old best
// score, so a name can still be entered afterwards.
TEST_F(RecordEntryTest, TheTipsCanBeShownAgainAndChangeNothing) {
  OpenEntry(777);
  screen.ClearLog();
  Button3Click(game);
  Button3Click(game);
  const std::string tips = Sjis(
      "●得点計算\r\rLV:1000\rﾚｱItem:500\r仲間:400\rMAP:300\rSTR,INT,VIT,ADX:150\rItem:20\r"
      "経過時間,HP,MP,最大HP,最大MP:10\rGOLD:5");
  EXPECT_EQ((std::vector<std::string>{"PlayWave 1.wav", "ShowMessage " + tips, "PlayWave 1.wav",
                                      "ShowMessage " + tips}),
            screen.log);
  EXPECT_TRUE(screen.Visible(Control::entry_box));
  EXPECT_EQ(100, hero().hi_score);
}

TEST_F(RecordEntryTest, TheResetWritesTheRecordWithoutHolderBestLevelOrTitles) {
  Tmy& h = hero();
  h = Tmy{.name = "old",
          .gold = 123,
          .lv = 5,
          .reserved1 = 1,
          .reserved2 = 2,
          .max_hp = 20,
          .max_mp = 19,
          .hp = 15,
          .mp = 14,
          .stat_str = 3,
          .stat_int = 4,
          .stat_vit = 5,
          .stat_adx = 6,
          .item_total = 9,
          .map_no = 2,
          .exp = 17,
          .rare = 8,
          .hi_score = 5000,
          .nakama = 3,
          .days_left = 40,
          .achievements = {50, 50, 50, 1, 1, 1, 1, 1, 1}};
  h.item_count[0] = 2;
  h.item_count[255] = 7;
  game.tables.map_names[2] = "Cave";
  screen.SetCaption(Control::score_l, Sjis("POINT:12点"));
  BitBtn1Click(game);

  EXPECT_TRUE(screen.log.empty());  // no sound, no question, no message
  EXPECT_EQ(Sjis("？？？？"), h.name);
  const Achievements& a = h.achievements;
  for (int32_t value : {a.fuwa_count, a.enen_count, a.angel_count, a.gold_king, a.treasure_hunter,
                        a.sword_master, a.magic_master, a.speed_cat, a.hero_title}) {
    EXPECT_EQ(0, value);
  }

  std::vector<std::string> record = {Sjis("？？？？"),
                                     "123",
                                     "0",
                                     "1",
                                     "2",
                                     "20",
                                     "19",
                                     "15",
                                     "14",
                                     "3",
                                     "4",
                                     "5",
                                     "6",
                                     "0",
                                     "2",
                                     "17",
                                     "8",
                                     "0",
                                     "3"};
  record.push_back("2");
  record.insert(record.end(), 254, "0");
  record.push_back("7");
  EXPECT_EQ(Lines(record), RecordFile());
  EXPECT_EQ(Lines({Sjis("■ポルカモルカデータ3"), Sjis("名前：？？？？さん"),
                   "LV:0 MAXHP:20 MAXMP:19", "STR:3 INT:4 VIT:5 ADX:6", Sjis("ITEM:0 レア:8"),
                   Sjis("GOLD:123G 仲間:3人 STAGE:Caveのほこら"), Sjis("POINT:12点"), ""}),
            Sheet());
}

// One Tab and a Space from the restart button erase the record unseen; the
// files it replaces are kept beside them, so a player can bring them back.
TEST_F(RecordEntryTest, TheResetKeepsTheRecordAndTheAchievementsItReplaces) {
  const std::string record_before = Lines({"holder", "1", "2"});
  folder.Write(game.paths.Data("my.dat"), record_before);
  folder.Write(game.paths.Data("ex.dat"), Lines({"1", "1", "1", "0", "0", "0", "0", "0", "0"}));
  folder.Write(game.paths.Data("my.dat.before-reset"), "an older pair");
  folder.Write(game.paths.Data("ex.dat.before-reset"), "an older pair");
  game.load.achievements_reached = true;
  // This session's run has raised the first counter since ex.dat was written.
  hero().achievements = {2, 1, 1, 0, 0, 0, 0, 0, 1};
  BitBtn1Click(game);

  EXPECT_TRUE(screen.log.empty());  // no sound, no question, no message
  EXPECT_EQ(record_before, TempGameFolder::Read(game.paths.Data("my.dat.before-reset")));
  EXPECT_EQ(Lines({"2", "1", "1", "0", "0", "0", "0", "0", "1"}),
            TempGameFolder::Read(game.paths.Data("ex.dat.before-reset")))
      << "the achievements as they stood when the reset cleared them";
  EXPECT_EQ(Sjis("？？？？"), SplitLines(RecordFile())[0]);

  // Bringing them back is renaming them.
  std::filesystem::rename(game.paths.Data("my.dat.before-reset"), game.paths.Data("my.dat"));
  EXPECT_EQ(record_before, RecordFile());
}

// Without room for the copies the reset is not made: nothing is lost.
TEST_F(RecordEntryTest, AResetThatCannotKeepTheOldFilesChangesNothing) {
  const std::string record_before = Lines({"holder", "1", "2"});
  folder.Write(game.paths.Data("my.dat"), record_before);
  std::filesystem::create_directories(game.paths.Data("my.dat.before-reset") / "in the way");
  hero().name = "holder";
  hero().hi_score = 5000;
  EXPECT_THROW(BitBtn1Click(game), GameError);
  EXPECT_EQ("holder", hero().name);
  EXPECT_EQ(5000, hero().hi_score);
  EXPECT_EQ(record_before, RecordFile());
}

}  // namespace
}  // namespace pelun3::testing
