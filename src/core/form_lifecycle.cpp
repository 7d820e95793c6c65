#include "core/form_lifecycle.h"

#include "core/game_folders.h"
#include "state/record_files.h"

namespace pelun3 {

void FormCreate(Game& game) {
  game.screen.HoldWave("1.wav");
  game.random.SeedFromTimeOfDay();
  // An installed game's first start makes the player's folder and copies the
  // clean records in; a failure ends start-up as a missing my.dat does.
  SeedRecordsFolder(game.paths);
  RemoveAbandonedSaves(game.paths);
  LoadData(game.paths, game.state, game.tables, game.load);
  game.screen.PlacePanelsOverPicture();
  game.screen.LoadTitlePicture("title.bmp");
}

void FormClose(Game& game) { SaveAchievements(game.paths, game.state, game.load); }

}  // namespace pelun3
