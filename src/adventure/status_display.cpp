// The status text, the labels and the gauges of the status display.
#include "adventure/status_display.h"

#include <initializer_list>
#include <string_view>

#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

constexpr int32_t kBoostedLevelFactor = 3;

std::string Number(int32_t value) { return std::to_string(value); }

}  // namespace

// The score weighs this value too: at lv 7 a running boost shows 21 and adds 14 × 1000 to the
// points.
int32_t ShownLevel(const GameState& state) {
  return state.enen_boost >= 1 ? wrap::Mul(state.tmy.lv, kBoostedLevelFactor) : state.tmy.lv;
}

// The refresh builds these texts a hundred times a second: the literals are
// looked up once, and each text is written into one string.
std::string StatusText(const GameState& state) {
  static const std::string& title = Sjis("ﾕｱ･ｽﾃｰﾀｽ");
  static const std::string& rare = Sjis(" レアITEM:");
  static const std::string& nakama = Sjis("仲間:");
  static const std::string& people = Sjis("人");
  const Tmy& tmy = state.tmy;
  std::string text;
  text.reserve(192);
  // The views point into the strings Number returns, which live only until the call ends, so the
  // parts must be copied into text here and not kept.
  const auto line = [&text](std::initializer_list<std::string_view> parts) {
    // The CR goes in front of a line, which leaves none after the last; the first line must not be
    // empty, or the second would miss its CR.
    if (!text.empty()) text += '\r';
    for (const std::string_view part : parts) text += part;
  };
  line({title});
  // The 30 is fixed text; level-up itself is decided in the refresh.
  line({"LV:", Number(ShownLevel(state)), " exp:", Number(tmy.exp), "/30"});
  line({"HP:", Number(tmy.hp), "/", Number(tmy.max_hp)});
  line({"MP:", Number(tmy.mp), "/", Number(tmy.max_mp)});
  line({"STR:", Number(tmy.stat_str)});
  line({"INT:", Number(tmy.stat_int)});
  line({"VIT:", Number(tmy.stat_vit)});
  line({"ADX:", Number(tmy.stat_adx)});
  // An empty list still adds its CR and so makes the blank line, one of the twelve.
  line({});
  line({"GOLD:", Number(tmy.gold), "G"});
  line({"ITEM:", Number(tmy.item_total), rare, Number(tmy.rare)});
  line({nakama, Number(tmy.nakama), people});
  return text;
}

std::string MapLabel(const GameState& state, const GameTables& tables) {
  static const std::string& before = Sjis("MAP【");
  static const std::string& after = Sjis("のほこら】");
  return before + MapName(tables, state.tmy.map_no) + after;
}

std::string DaysLabel(const GameState& state) {
  static const std::string& before = Sjis("死ぬまで後:");
  static const std::string& after = Sjis("日");
  return before + Number(state.tmy.days_left) + after;
}

void ShowStatus(Game& game) {
  const Tmy& tmy = game.state.tmy;
  Screen& screen = game.screen;
  screen.SetCaption(Control::state_l, StatusText(game.state));
  screen.SetCaption(Control::stage_l, MapLabel(game.state, game.tables));
  // Maximum first, then the value, both passed on uncapped.
  screen.SetGauge(Control::hp_l, tmy.max_hp, tmy.hp);
  screen.SetGauge(Control::mp_l, tmy.max_mp, tmy.mp);
  screen.SetCaption(Control::time_l, DaysLabel(game.state));
}

}  // namespace pelun3
