// What a player chooses for themselves: the zoom, the full screen, mute, the
// volume and the title's flashing. The window and the mixer apply them; the program keeps them in
// the settings file (app/play_settings.h). The rules never see a choice.
#pragma once

namespace pelun3 {

inline constexpr int kMaxZoom = 4;

struct PlaySettings {
  int zoom = 1;  // 1 to kMaxZoom
  bool fullscreen = false;
  bool muted = false;
  int volume = 100;  // per cent, 0 to 100
  // The title flicker's black frames; off, the title only shakes.
  bool flashing = true;
  bool operator==(const PlaySettings&) const = default;
};

enum class Choice { kZoom, kFullscreen, kMuted, kVolume, kFlashing };

}  // namespace pelun3
