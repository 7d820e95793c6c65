// Synthesises every sound of the game into a folder: pelun3_make_sounds DAT_DIR.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sounds/sound_list.h"
#include "sounds/synth.h"
#include "sounds/wave_file.h"

using namespace pelun3::sounds;

// Creates the folder named by the one argument and writes each listed sound into it as it is made.
// Exits with 2 on wrong usage, 1 when an exception ends the run early, and 0 on success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DAT_DIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const SoundFile& sound : AllSounds())
      WriteWave(folder / sound.file, sound.make(), kSampleRate);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelun3_make_sounds: %s\n", error.what());
    return 1;
  }
}
