#include "core/form_lifecycle.h"

#include "core/game_folders.h"
#include "state/record_files.h"
#include "state/sjis.h"

namespace pelun3 {

namespace {

// Two copies on one folder would each save over what the other wrote. The
// lock is taken before any record is read, so the second copy ends having
// touched nothing. Where no lock can be made at all (no records folder, a
// file system without locks) the game plays on unlocked, as it always has.
void LockRecordsFolder(Game& game) {
  try {
    game.session.records_lock = RecordsLock::TryTake(game.paths.RecordsFolder());
    if (game.session.records_lock) return;
  } catch (const GameError&) {
    return;
  }
  game.session.another_copy_running = true;
  throw GameError(Sjis("ペルン3はもう起動しているよ!!\r同じ記録で２つ同時には遊べないんだ。"));
}

}  // namespace

void FormCreate(Game& game) {
  game.screen.HoldWave("1.wav");
  game.random.SeedFromTimeOfDay();
  // An installed game's first start makes the player's folder and copies the
  // clean records in; a failure ends start-up as a missing my.dat does.
  SeedRecordsFolder(game.paths);
  LockRecordsFolder(game);
  RemoveAbandonedSaves(game.paths);
  LoadData(game.paths, game.state, game.tables, game.load);
  game.screen.PlacePanelsOverPicture();
  game.screen.LoadTitlePicture("title.bmp");
}

bool FormClose(Game& game) {
  try {
    SaveAchievementsAtEnd(game);
    return true;
  } catch (const GameError& error) {
    if (!game.session.close_failed) {
      game.session.close_failed = true;
      throw;
    }
    // A folder that stays unwritable must not trap the window.
    return game.screen.AskYesNo(error.Text() + "\r" +
                                Sjis("実績を保存できなかったよ。\r保存しないで終了する?"));
  }
}

void SaveAchievementsAtEnd(Game& game) {
  game.Save([&] { SaveAchievements(game.paths, game.state, game.load); });
}

}  // namespace pelun3
