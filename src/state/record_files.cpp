#include "state/record_files.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include "state/file_writing.h"
#include "state/game_error.h"
#include "state/path_text.h"
#include "state/sjis.h"
#include "state/text_lines.h"

namespace pelun3 {

namespace {

// The 18 numbers of my.dat after the name, in file order.
constexpr std::array<int32_t Tmy::*, 18> kRecordNumbers = {
    &Tmy::gold,     &Tmy::lv,       &Tmy::reserved1,  &Tmy::reserved2, &Tmy::max_hp,
    &Tmy::max_mp,   &Tmy::hp,       &Tmy::mp,         &Tmy::stat_str,  &Tmy::stat_int,
    &Tmy::stat_vit, &Tmy::stat_adx, &Tmy::item_total, &Tmy::map_no,    &Tmy::exp,
    &Tmy::rare,     &Tmy::hi_score, &Tmy::nakama,
};

// The nine lines of ex.dat, in file order.
constexpr std::array<int32_t Achievements::*, 9> kAchievementNumbers = {
    &Achievements::fuwa_count,   &Achievements::enen_count,      &Achievements::angel_count,
    &Achievements::gold_king,    &Achievements::treasure_hunter, &Achievements::sword_master,
    &Achievements::magic_master, &Achievements::speed_cat,       &Achievements::hero_title,
};

// A number line into its field: on a bad line the field keeps the digits
// before the fault, and the error ends the load.
void ReadInto(TextLineReader& reader, int32_t& field) {
  int32_t partial = 0;
  try {
    field = reader.ReadNumber(partial);
  } catch (const GameError&) {
    field = partial;
    throw;
  }
}

// Runs the reading or writing of one file; an error of it comes out with the
// file's path on a second line, and marks `failed` when that is given.
template <typename Action>
void OnFile(const std::filesystem::path& file, Action&& action, bool* failed = nullptr) {
  try {
    action();
  } catch (const GameError& error) {
    if (failed != nullptr) *failed = true;
    throw NamingPath(error, file);
  }
}

void ReadRecordFile(const GamePaths& paths, Tmy& tmy, LoadProgress& progress) {
  const std::filesystem::path file = paths.Record("my.dat");
  OnFile(
      file,
      [&] {
        TextLineReader reader = TextLineReader::FromFile(file);
        tmy.name = reader.ReadLine();
        for (const auto field : kRecordNumbers) ReadInto(reader, tmy.*field);
        for (int32_t& count : tmy.item_count) ReadInto(reader, count);
      },
      &progress.record_failed);
}

void ReadAchievementsFile(const GamePaths& paths, Achievements& achievements,
                          LoadProgress& progress) {
  const std::filesystem::path file = paths.Record("ex.dat");
  // Reached before the open: an ex.dat that start-up tried and failed to read
  // is still the file the close must write.
  progress.achievements_reached = true;
  OnFile(
      file,
      [&] {
        TextLineReader reader = TextLineReader::FromFile(file);
        for (const auto field : kAchievementNumbers) ReadInto(reader, achievements.*field);
      },
      &progress.achievements_failed);
}

void ReadTable(const GamePaths& paths, const char* name, TextTable& table) {
  const std::filesystem::path file = paths.Data(name);
  OnFile(file, [&] {
    TextLineReader reader = TextLineReader::FromFile(file);
    for (std::string& line : table) {
      line = reader.ReadLine();
      line.resize(Cp932WholePrefix(line, kMaxTableLineBytes));
    }
  });
}

// Writes a record file. One that failed to load is first kept aside, once.
void SaveFileOfRecords(const std::filesystem::path& file, const std::string& bytes,
                       bool& failed_to_load) {
  OnFile(file, [&] {
    if (failed_to_load) {
      KeepDamagedCopy(file);
      failed_to_load = false;
    }
    WriteFileAtomically(file, bytes);
  });
}

std::string Decimal(int32_t value) { return std::to_string(value); }

}  // namespace

void LoadData(const GamePaths& paths, GameState& state, GameTables& tables,
              LoadProgress& progress) {
  ReadRecordFile(paths, state.tmy, progress);
  ReadAchievementsFile(paths, state.tmy.achievements, progress);
  LoadTables(paths, tables);
}

void LoadTables(const GamePaths& paths, GameTables& tables) {
  ReadTable(paths, "item.dat", tables.item_names);
  ReadTable(paths, "shop.dat", tables.shop_lines);
  ReadTable(paths, "nakama.dat", tables.nakama_names);
  ReadTable(paths, "reaitem.dat", tables.rare_names);
  ReadTable(paths, "name.dat", tables.map_names);
}

std::string RecordFileBytes(const GameState& state) {
  TextLineWriter writer;
  writer.Line(state.tmy.name);
  for (const auto field : kRecordNumbers) writer.Number(state.tmy.*field);
  for (const int32_t count : state.tmy.item_count) writer.Number(count);
  return writer.Bytes();
}

std::string AchievementsFileBytes(const Achievements& achievements) {
  TextLineWriter writer;
  for (const auto field : kAchievementNumbers) writer.Number(achievements.*field);
  return writer.Bytes();
}

std::vector<std::string> EarnedTitles(const Achievements& a) {
  // The titles in the order the sheet lists them, which is not field order.
  const std::array<std::pair<bool, const char*>, 9> titles = {{
      {a.fuwa_count > 20, "【ﾌﾜﾌﾜﾏﾆｱ】"},
      {a.enen_count > 20, "【ｴﾝｴﾝﾏﾆｱ】"},
      {a.angel_count > 20, "【ｴﾝｼﾞｪﾙ】"},
      {a.sword_master == 1, "【ジル剣法伝道師】"},
      {a.magic_master == 1, "【Ｍ法伝道師】"},
      {a.speed_cat == 1, "【光速ネコ】"},
      {a.treasure_hunter == 1, "【ﾄﾚｼﾞｬｰﾊﾝﾀｰ】"},
      {a.hero_title == 1, "【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】"},
      {a.gold_king == 1, "【黄金王ｻﾞﾙﾊﾞﾛｽ】"},
  }};
  std::vector<std::string> earned;
  for (const auto& [holds, title] : titles) {
    if (holds) earned.push_back(Sjis(title));
  }
  return earned;
}

std::string ResultsSheetBytes(const GameState& state, const GameTables& tables,
                              const std::string& score_label) {
  const Tmy& t = state.tmy;
  std::string earned;
  for (const std::string& title : EarnedTitles(t.achievements)) earned += title;
  if (!earned.empty()) earned = Sjis("称号:") + earned;

  TextLineWriter writer;
  writer.Line(Sjis("■ポルカモルカデータ3"));
  writer.Line(Sjis("名前：") + t.name + Sjis("さん"));
  writer.Line("LV:" + Decimal(t.lv) + " MAXHP:" + Decimal(t.max_hp) +
              " MAXMP:" + Decimal(t.max_mp));
  writer.Line("STR:" + Decimal(t.stat_str) + " INT:" + Decimal(t.stat_int) +
              " VIT:" + Decimal(t.stat_vit) + " ADX:" + Decimal(t.stat_adx));
  writer.Line("ITEM:" + Decimal(t.item_total) + Sjis(" レア:") + Decimal(t.rare));
  writer.Line("GOLD:" + Decimal(t.gold) + Sjis("G 仲間:") + Decimal(t.nakama) + Sjis("人 STAGE:") +
              MapName(tables, t.map_no) + Sjis("のほこら"));
  writer.Line(score_label);
  writer.Line(earned);
  return writer.Bytes();
}

void SaveRecord(const GamePaths& paths, const GameState& state, const GameTables& tables,
                const std::string& score_label, LoadProgress& progress) {
  SaveRecordFile(paths, state, progress);
  SaveResultsSheet(paths, state, tables, score_label);
}

void SaveRecordFile(const GamePaths& paths, const GameState& state, LoadProgress& progress) {
  SaveFileOfRecords(paths.Record("my.dat"), RecordFileBytes(state), progress.record_failed);
}

void SaveResultsSheet(const GamePaths& paths, const GameState& state, const GameTables& tables,
                      const std::string& score_label) {
  const std::filesystem::path sheet = paths.ResultsSheet();
  OnFile(sheet, [&] { WriteFileAtomically(sheet, ResultsSheetBytes(state, tables, score_label)); });
}

void SaveAchievements(const GamePaths& paths, const GameState& state, LoadProgress& progress) {
  const std::filesystem::path file = paths.Record("ex.dat");
  std::error_code ignored;
  // An ex.dat that start-up never reached still holds the player's
  // achievements; the zeros in memory must not replace them. One that it
  // reached is written, and a failure to write it is the close's error.
  if (!progress.achievements_reached && std::filesystem::exists(file, ignored)) return;
  SaveFileOfRecords(file, AchievementsFileBytes(state.tmy.achievements),
                    progress.achievements_failed);
}

void KeepFilesBeforeReset(const GamePaths& paths, const GameState& state, LoadProgress& progress) {
  SaveAchievements(paths, state, progress);
  for (const char* name : kFilesKeptBeforeReset) {
    const std::filesystem::path file = paths.Record(name);
    const std::filesystem::path copy = file.string() + ".before-reset";
    std::optional<std::string> bytes;
    OnFile(file, [&] { bytes = ReadFileIfPresent(file); });
    if (bytes) OnFile(copy, [&] { WriteFileAtomically(copy, *bytes); });
  }
}

void RemoveBestReplay(const GamePaths& paths) {
  const std::filesystem::path file = paths.Record(kBestReplayFile);
  if (SystemFileSystem().Unlink(file.c_str()) != 0 && errno != ENOENT) {
    throw NamingPath(IoError(errno), file);
  }
}

}  // namespace pelun3
