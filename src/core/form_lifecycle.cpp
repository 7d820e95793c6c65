#include "core/form_lifecycle.h"

#include "state/record_files.h"

namespace pelun3 {

void FormCreate(Game& game) {
  game.screen.HoldWave("1.wav");
  game.random.SeedFromTimeOfDay();
  LoadData(game.paths, game.state, game.tables, game.load);
  game.screen.PlacePanelsOverPicture();
  game.screen.LoadTitlePicture("title.bmp");
}

void FormClose(Game& game) { SaveAchievements(game.paths, game.state, game.load); }

}  // namespace pelun3
