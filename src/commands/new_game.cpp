// The restart button. The record (name, best score) and the achievements are
// never touched here: they belong to the record entry and the record files.
#include "commands/new_game.h"

#include "adventure/refresh_status.h"
#include "state/sjis.h"

namespace pelun3 {

namespace {

// The hero's starting values, which are also the zero points of the score.
// The name, the best score, the reserved fields, the achievements, the timed
// states fever and explorer, and the list selection carry over into the run.
void PutHeroAtStart(GameState& state) {
  Tmy& hero = state.tmy;
  hero.lv = 1;
  hero.exp = 0;
  hero.item_count.fill(0);
  hero.stat_str = 0;
  hero.stat_int = 0;
  hero.stat_vit = 0;
  hero.stat_adx = 0;
  hero.item_total = 0;
  hero.hp = 10;
  hero.max_hp = 10;
  hero.mp = 10;
  hero.max_mp = 10;
  hero.map_no = 0;
  hero.gold = 0;
  hero.rare = 0;
  hero.nakama = 0;
  hero.days_left = 365;
  state.score = 0;
  state.enen_boost = 0;
}

}  // namespace

void reClick(Game& game) {
  Screen& screen = game.screen;
  screen.PlayWave("1.wav");
  // The title flicker runs only until the first start, which throws nothing
  // away; every later start would end a run, so it asks first.
  if (!screen.TimerOn(Timer::Timer3) &&
      !screen.AskYesNo(Sjis("もう一度スタートしなおしますか？\r（今までのデータは消えます）"))) {
    return;
  }
  // The timers keep running behind the box, so the run may have ended there
  // with a new best and opened the record entry. Its OK stores the score of the
  // moment, so a new run now would be stored as the ended run's record: the
  // name has to be entered first.
  if (screen.Visible(Control::entry_box)) return;

  screen.SetPictureStretch(true);
  screen.SetTimer(Timer::Timer3, false);
  screen.SetCaption(Control::moji_l, Sjis("どうしますか？"));
  PutHeroAtStart(game.state);
  screen.SetMessageColour(colour::kWhite);
  for (Control button : {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b,
                         Control::shop_b}) {
    screen.SetEnabled(button, true);
  }
  screen.SetTimer(Timer::Timer2, true);
  screen.SetTimer(Timer::Timer1, true);
  screen.PlayWave("start.wav");
  screen.LoadPicture("start.bmp");
  RefreshStatus(game);
}

}  // namespace pelun3
