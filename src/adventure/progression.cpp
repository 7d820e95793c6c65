// Level-up, death and revival, the end of a run and the last battle.
#include "adventure/progression.h"

#include <array>

#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// Row k of the level-up draw: the line added to the message, and the
// statistic that rises with it (none for row 0).
struct LevelUpRow {
  // Null exactly when statistic is null, so a row either announces and raises a statistic or does
  // neither.
  const char* extra_line;
  int32_t Tmy::*statistic;
};

// The number of rows must match the Random(5) that picks one, or the checked access throws or a
// row is never drawn.
constexpr std::array<LevelUpRow, 5> kLevelUpRows{{
    {nullptr, nullptr},
    {"攻撃力が1上がった!!", &Tmy::stat_str},
    {"防御力が1上がった!!", &Tmy::stat_vit},
    {"素早さが1上がった!!", &Tmy::stat_adx},
    {"魔力が1上がった!!", &Tmy::stat_int},
}};

constexpr int32_t kLastBattleStrength = 10;
constexpr int32_t kLastBattleLevels = 5;

void Revive(Game& game, DeferredPictureErrors& pictures) {
  Tmy& tmy = game.state.tmy;
  game.screen.ShowText(Sjis("・・・・・・・・・・・・・・・・・・・・・・・・"));
  game.screen.SetMessageColour(colour::kAqua);
  pictures.LoadPicture("angel.bmp");
  game.screen.ShowText(Sjis("・・・・・なんとアナタは聖ペテロの力によって復活した!!"));
  tmy.achievements.angel_count = wrap::Add(tmy.achievements.angel_count, 1);
  // A max_hp of 25 gives 3 hp. The added 1 matters for a max_hp below 10, where the division alone
  // gives 0 and the next refresh would find the hero dead again.
  tmy.hp = wrap::Of(int64_t{tmy.max_hp} / 10 + 1);
}

// The shop or item panel is left as it is; only the record entry may follow.
void EndRun(Game& game) {
  // Set before the refresh looks at the score, because a new record then replaces this phase with
  // the open record entry.
  game.state.phase = RunPhase::kRunOver;
  Screen& screen = game.screen;
  screen.SetEnabled(Control::bouken_b, false);
  // Timer2 repeats the refresh, and hp is still 0 or less here. Left running, it would find the
  // death again on each tick and draw for a revival each time.
  screen.SetTimer(Timer::Timer2, false);
  screen.SetTimer(Timer::Timer1, false);
  for (Control button : {Control::magic_b, Control::item_b, Control::tokkun_b, Control::shop_b}) {
    screen.SetEnabled(button, false);
  }
}

}  // namespace

// The refresh calls this before the death test, so a level-up can save the hero: at -3 hp, max_hp
// 20 and 30 exp, hp becomes 21 and the death test finds the hero alive.
void LevelUpIfDue(Game& game, DeferredPictureErrors& pictures) {
  Tmy& tmy = game.state.tmy;
  if (tmy.exp < kLevelUpExp) return;
  game.screen.SetMessageColour(colour::kWhite);
  game.screen.PlayWave("lv.wav");
  pictures.LoadPicture("lvup.bmp");
  // Drawn before the message is built, since the row supplies its last line.
  const LevelUpRow& row = kLevelUpRows.at(static_cast<size_t>(game.random.Random(5)));
  std::string message = Sjis("なんとレベルアップした!!\r最大Hpと最大Mpが1ずつあがった!");
  if (row.extra_line != nullptr) message += "\r" + Sjis(row.extra_line);
  game.screen.ShowText(message);
  if (row.statistic != nullptr) tmy.*row.statistic = wrap::Add(tmy.*row.statistic, 1);
  tmy.lv = wrap::Add(tmy.lv, 1);
  tmy.exp = 0;
  tmy.max_hp = wrap::Add(tmy.max_hp, 1);
  tmy.max_mp = wrap::Add(tmy.max_mp, 1);
  // Healing follows the raised maxima, so the new point of each is filled as well.
  tmy.hp = tmy.max_hp;
  tmy.mp = tmy.max_mp;
}

DeathOutcome DeathIfDue(Game& game, DeferredPictureErrors& pictures) {
  if (game.state.tmy.hp > 0) return DeathOutcome::kAlive;
  game.screen.SetMessageColour(colour::kRed);
  pictures.LoadPicture("die.bmp");
  game.screen.ShowText(Sjis("あなたは死んだ!!\rGAMEOVER"));
  game.screen.PlayWave("die.wav");
  if (game.random.Random(6) == 0) {
    Revive(game, pictures);
    return DeathOutcome::kRevived;
  }
  EndRun(game);
  return DeathOutcome::kRunEnded;
}

// Runs after the death test in the same refresh, so a living hero brought to 0 hp here dies only
// at the next one. As days_left is still used up, a hero revived from that death meets the battle
// again at the refresh after.
void LastBattleIfDue(Game& game, DeferredPictureErrors& pictures) {
  Tmy& tmy = game.state.tmy;
  if (tmy.days_left > 0) return;
  game.screen.PlayWave("boss.wav");
  pictures.LoadPicture("boss2.bmp");
  game.screen.SetMessageColour(colour::kRed);
  if (tmy.stat_str >= kLastBattleStrength) {
    game.screen.ShowText(
        Sjis("時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは勝利した!!"
             "\rレベルが急上昇した!!"
             "\rあなたは寿命で死んだ"));
    tmy.lv = wrap::Add(tmy.lv, kLastBattleLevels);
  } else {
    game.screen.ShowText(
        Sjis("時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは負けた!!"));
  }
  tmy.hp = 0;
}

}  // namespace pelun3
