#include "app/sound_start.h"

#include <cstdio>
#include <optional>
#include <string>

#include "state/sjis.h"
#include "window/message_boxes.h"

namespace pelun3 {

void StartSound(SoundMixer& mixer, bool sound_wanted, QWidget* window) {
  if (!sound_wanted) return;
  try {
    mixer.StartOutput();
  } catch (const SoundError& error) {
    std::fprintf(stderr, "pelun3: no sound output (%s); playing without sound\n", error.what());
    // SDL's reason on a second line, for whoever mends the machine's sound.
    std::string text = Sjis("音を鳴らす装置が使えないので、音なしで冒険を続けます。");
    if (const std::optional<std::string> reason = Utf8ToCp932(error.what());
        reason && !reason->empty()) {
      text += "\r" + *reason;
    }
    ShowMessageBox(window, text);
  }
}

}  // namespace pelun3
