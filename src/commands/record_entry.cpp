// The record entry, the tips and the record reset. None of them refreshes the
// display: the best-score label shows the change at the next new game.
#include "commands/record_entry.h"

#include "commands/record_name.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3 {

namespace {

void SaveWithScoreLabel(Game& game) {
  const std::string score_label = game.screen.Caption(Control::score_l);
  game.Save([&] { SaveRecord(game.paths, game.state, game.tables, score_label, game.load); });
}

}  // namespace

void Button2Click(Game& game) {
  Screen& screen = game.screen;
  screen.PlayWave("on.wav");
  // The box lets only names of the rule through; RecordName holds whatever
  // else reaches here to the same rule before it can reach my.dat.
  const std::string name = RecordName(screen.Caption(Control::entry_l));
  if (name.empty()) {
    screen.ShowMessage(Sjis("名前を入力してね"));
    return;
  }
  // No refresh has run since the end of the run, so score is the one that
  // beat the best. The record is taken only once my.dat holds it: when it
  // cannot be written (a full disk, a read-only folder) the entry stays open
  // with the name typed, behind the error box, so OK can be pressed again.
  Tmy& record = game.state.tmy;
  const int32_t best_before = record.hi_score;
  std::string holder_before = record.name;
  record.hi_score = game.state.score;
  record.name = name;
  try {
    game.Save([&] { SaveRecordFile(game.paths, game.state, game.load); });
  } catch (const GameError&) {
    record.hi_score = best_before;
    record.name = std::move(holder_before);
    throw;
  }
  game.state.phase = RunPhase::kRunOver;
  screen.SetVisible(Control::entry_box, false);
  screen.SetEnabled(Control::re, true);
  const std::string score_label = screen.Caption(Control::score_l);
  game.Save([&] { SaveResultsSheet(game.paths, game.state, game.tables, score_label); });
  screen.SetCaption(Control::stage_l, Sjis("ＴＲＹ　ＡＧＡＩＮ　！！！"));
}

void Button3Click(Game& game) {
  game.screen.PlayWave("1.wav");
  // A summary for the player, not derived from the weights: it rounds STR and
  // ADX to 150 and MAXMP to 10.
  game.screen.ShowMessage(
      Sjis("●得点計算\r\rLV:1000\rﾚｱItem:500\r仲間:400\rMAP:300\rSTR,INT,VIT,ADX:150\rItem:20\r"
           "経過時間,HP,MP,最大HP,最大MP:10\rGOLD:5"));
}

void BitBtn1Click(Game& game) {
  // The reset stays unseen, but it is pressed by accident (one Tab from the
  // restart button and a Space): what it replaces is kept first.
  game.Save([&] { KeepFilesBeforeReset(game.paths, game.state, game.load); });
  Tmy& record = game.state.tmy;
  record.name = Sjis("？？？？");
  record.hi_score = 0;
  record.achievements = Achievements{};
  record.item_total = 0;
  record.lv = 0;
  // Keeping the files aside wrote ex.dat with the achievements of before,
  // behind the back of the run's end, which writes only what changed since
  // it wrote last: the next run's end writes them whatever they are.
  game.session.achievements_at_last_run_end.clear();
  SaveWithScoreLabel(game);
  game.Save([&] { RemoveBestReplay(game.paths); });
}

}  // namespace pelun3
