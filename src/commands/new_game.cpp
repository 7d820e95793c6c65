// The restart button. The record (name, best score) and the achievements are
// never touched here: they belong to the record entry and the record files.
#include "commands/new_game.h"

#include "adventure/refresh_status.h"
#include "state/hero_start.h"
#include "state/sjis.h"

namespace pelun3 {

void reClick(Game& game) {
  Screen& screen = game.screen;
  screen.PlayWave("1.wav");
  // The title screen lasts only until the first start, which throws nothing
  // away; every later start would end a run, so it asks first.
  if (game.state.phase != RunPhase::kTitle &&
      !screen.AskYesNo(Sjis("もう一度スタートしなおしますか？\r（今までのデータは消えます）"))) {
    return;
  }
  // The timers keep running behind the box, so the run may have ended there
  // with a new best and opened the record entry. Its OK stores the score of the
  // moment, so a new run now would be stored as the ended run's record: the
  // name has to be entered first.
  if (game.state.phase == RunPhase::kRecordEntryOpen) return;

  // The old run's shop or item list must not stand over the new run.
  screen.SetVisible(Control::listbox, false);
  screen.SetPictureStretch(true);
  screen.SetTimer(Timer::Timer3, false);
  screen.SetCaption(Control::moji_l, Sjis("どうしますか？"));
  PutHeroAtStart(game.state);
  screen.SetMessageColour(colour::kWhite);
  for (Control button :
       {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b, Control::shop_b}) {
    screen.SetEnabled(button, true);
  }
  game.state.phase = RunPhase::kRunInProgress;
  screen.SetTimer(Timer::Timer2, true);
  screen.SetTimer(Timer::Timer1, true);
  screen.PlayWave("start.wav");
  screen.LoadPicture("start.bmp");
  RefreshStatus(game);
}

}  // namespace pelun3
