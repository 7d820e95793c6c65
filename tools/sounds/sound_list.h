// Every sound file the game plays from its dat folder, with the recipe that
// makes it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pelun3::sounds {

struct SoundFile {
  std::string_view file;
  std::vector<int16_t> (*make)();
};

std::span<const SoundFile> AllSounds();

}  // namespace pelun3::sounds
