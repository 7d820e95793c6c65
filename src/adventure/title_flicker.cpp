/*
 * Flips shake_phase on each tick, so a black picture and a randomly placed title alternate.
 */
#include "adventure/title_flicker.h"

namespace pelun3 {

void Timer3Timer(Game& game) {
  if (game.state.shake_phase == 1) {
    game.screen.DrawTitle(game.random.Random(4));
    game.state.shake_phase = 0;
  } else {
    game.screen.BlackOutPicture();
    game.state.shake_phase = 1;
  }
}

}  // namespace pelun3
