// The sound the game plays with, chosen once at start-up: the system's output
// device, or silence when the player asks for it or no device can be opened.
#pragma once

#include <memory>

#include "sound/sound_mixer.h"

namespace pelun3 {

// With `sound_wanted`, the mixer on the output device; when it cannot be
// opened, one box tells the player that the game goes on without sound, and
// the mixer has no output. Without `sound_wanted`, a mixer without output at
// once: no device is opened and no box shown.
std::unique_ptr<SoundMixer> StartSound(bool sound_wanted);

}  // namespace pelun3
