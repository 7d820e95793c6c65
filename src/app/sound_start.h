// The sound the game plays with, chosen once at start-up: the system's output
// device, or silence when the player asks for it or no device can be opened.
#pragma once

#include "sound/sound_mixer.h"

class QWidget;

namespace pelun3 {

// With `sound_wanted`, starts the mixer's output on the device; when it
// cannot be opened, one box over `window` (none: over no window) tells the
// player that the game goes on without sound, and the mixer stays without
// output. Without `sound_wanted` nothing is opened and no box shown.
void StartSound(SoundMixer& mixer, bool sound_wanted, QWidget* window);

}  // namespace pelun3
