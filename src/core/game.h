// One game of the process: its numbers, its tables, where its files are, and
// the window and random source it works through. Every rule takes a Game.
#pragma once

#include "core/random_source.h"
#include "core/save_door.h"
#include "core/screen.h"
#include "core/session.h"
#include "state/game_paths.h"
#include "state/game_state.h"
#include "state/record_files.h"

namespace pelun3 {

struct Game {
  Game(Screen& screen_, RandomSource& random_, GamePaths paths_ = {})
      : paths(std::move(paths_)), screen(screen_), random(random_) {}

  GameState state;
  GameTables tables;
  LoadProgress load;
  Session session;
  GamePaths paths;
  Screen& screen;
  RandomSource& random;
  // The door the saves pass; the writing one unless a recording or a replay
  // puts its own there.
  SaveDoor* save_door = &WritingSaveDoor();

  void Save(const std::function<void()>& write) { save_door->Save(write); }
};

}  // namespace pelun3
