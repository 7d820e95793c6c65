// The game's numbers and its five text tables: one instance of each for the
// process, read and written in place by the handlers of the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelun3 {

constexpr int kTableLines = 256;
constexpr int kItemNumbers = 256;

// Fields 21 to 29 of the record: kept across runs in ex.dat.
struct Achievements {
  int32_t fuwa_count = 0;   // times Fuwa-Fuwa gave the hero stones
  int32_t enen_count = 0;   // times En-En tripled the level
  int32_t angel_count = 0;  // times the hero was revived
  int32_t gold_king = 0;    // title flags, 0 or 1
  int32_t treasure_hunter = 0;
  int32_t sword_master = 0;
  int32_t magic_master = 0;
  int32_t speed_cat = 0;
  int32_t hero_title = 0;
  friend bool operator==(const Achievements&, const Achievements&) = default;
};

// The record of the hero's numbers, in the field order the record files follow:
// fields 1 to 19 and item_count go to my.dat, the achievements to ex.dat,
// days_left nowhere. Text is Shift_JIS bytes.
struct Tmy {
  std::string name;
  int32_t gold = 0;
  int32_t lv = 0;
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;
  int32_t max_hp = 0;
  int32_t max_mp = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t stat_str = 0;
  int32_t stat_int = 0;
  int32_t stat_vit = 0;
  int32_t stat_adx = 0;
  int32_t item_total = 0;
  int32_t map_no = 0;
  int32_t exp = 0;
  int32_t rare = 0;
  int32_t hi_score = 0;
  int32_t nakama = 0;
  int32_t days_left = 0;
  Achievements achievements;
  std::array<int32_t, kItemNumbers> item_count{};
};

// The title screen until the first new game, then a run in progress until a
// death that is not revived, then the run over, with the record entry open
// until its OK when the run beat the best score.
enum class RunPhase { kTitle, kRunInProgress, kRunOver, kRecordEntryOpen };

// Everything at program start is 0 or empty; a default-constructed GameState
// is exactly that.
struct GameState {
  Tmy tmy;
  int32_t score = 0;
  int32_t enen_boost = 0;   // adventure presses left with the tripled level
  int32_t fever = 0;        // 0 off, else 1 + presses since the hero fever began
  int32_t explorer = 0;     // counted like fever, for the explorer state
  int32_t sel_item = 0;     // item number chosen in the list panel, -1 for none
  int32_t type_pos = 0;     // step of the typed message display
  int32_t shake_phase = 0;  // phase of the title flicker, 0 or 1
  // Where the run stands. The timers and buttons of the window show it; the
  // rules ask it here and never read a widget or a timer switch back.
  RunPhase phase = RunPhase::kTitle;
};

using TextTable = std::array<std::string, kTableLines>;

// The five tables, loaded once at start-up; an empty line is an absent entry.
struct GameTables {
  TextTable item_names;
  TextTable shop_lines;
  TextTable nakama_names;
  TextTable rare_names;
  TextTable map_names;
};

}  // namespace pelun3

namespace pelun3 {

// The map name of map_no. Nothing bounds map_no (every boss and one item raise
// it), so a number outside the table shows the nearest line: beyond the last
// map the hero stays in the deepest shrine's name.
inline const std::string& MapName(const GameTables& tables, int32_t map_no) {
  const int32_t line = map_no < 0 ? 0 : (map_no > kTableLines - 1 ? kTableLines - 1 : map_no);
  return tables.map_names[static_cast<size_t>(line)];
}

}  // namespace pelun3
