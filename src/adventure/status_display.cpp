// The status text, the labels and the gauges of the status display.
#include "adventure/status_display.h"

#include <array>

#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

constexpr int32_t kBoostedLevelFactor = 3;

std::string Number(int32_t value) { return std::to_string(value); }

}  // namespace

int32_t ShownLevel(const GameState& state) {
  return state.enen_boost >= 1 ? wrap::Mul(state.tmy.lv, kBoostedLevelFactor) : state.tmy.lv;
}

std::string StatusText(const GameState& state) {
  const Tmy& tmy = state.tmy;
  const std::array<std::string, 12> lines{
      Sjis("ﾕｱ･ｽﾃｰﾀｽ"),
      "LV:" + Number(ShownLevel(state)) + " exp:" + Number(tmy.exp) + "/30",
      "HP:" + Number(tmy.hp) + "/" + Number(tmy.max_hp),
      "MP:" + Number(tmy.mp) + "/" + Number(tmy.max_mp),
      "STR:" + Number(tmy.stat_str),
      "INT:" + Number(tmy.stat_int),
      "VIT:" + Number(tmy.stat_vit),
      "ADX:" + Number(tmy.stat_adx),
      "",
      "GOLD:" + Number(tmy.gold) + "G",
      "ITEM:" + Number(tmy.item_total) + Sjis(" レアITEM:") + Number(tmy.rare),
      Sjis("仲間:") + Number(tmy.nakama) + Sjis("人"),
  };
  std::string text = lines[0];
  for (size_t i = 1; i < lines.size(); ++i) text += "\r" + lines[i];
  return text;
}

std::string MapLabel(const GameState& state, const GameTables& tables) {
  return Sjis("MAP【") + MapName(tables, state.tmy.map_no) + Sjis("のほこら】");
}

std::string DaysLabel(const GameState& state) {
  return Sjis("死ぬまで後:") + Number(state.tmy.days_left) + Sjis("日");
}

void ShowStatus(Game& game) {
  const Tmy& tmy = game.state.tmy;
  Screen& screen = game.screen;
  screen.SetCaption(Control::state_l, StatusText(game.state));
  screen.SetCaption(Control::stage_l, MapLabel(game.state, game.tables));
  screen.SetGauge(Control::hp_l, tmy.max_hp, tmy.hp);
  screen.SetGauge(Control::mp_l, tmy.max_mp, tmy.mp);
  screen.SetCaption(Control::time_l, DaysLabel(game.state));
}

}  // namespace pelun3
