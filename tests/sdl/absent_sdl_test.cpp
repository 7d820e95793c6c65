// Without the SDL2 library on the system the game plays on, silent and
// without a pad: each SDL function it calls fails as SDL itself fails, and
// SDL_GetError names what is missing.
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "sound/sound_mixer.h"

namespace pelun3 {
namespace {

constexpr const char* kAbsent = "libpelun3-absent-sdl.so.0";

TEST(AbsentSdl, EveryFunctionFailsAsSdlFails) {
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), -1);
  EXPECT_NE(std::string(SDL_GetError()).find(kAbsent), std::string::npos) << SDL_GetError();
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), -1);
  EXPECT_EQ(SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"), SDL_FALSE);
  EXPECT_EQ(SDL_GetHint(SDL_HINT_NO_SIGNAL_HANDLERS), nullptr);
  SDL_AudioSpec wanted{};
  EXPECT_EQ(SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0), 0U);
  SDL_AudioCVT cvt{};
  EXPECT_EQ(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 1, 44100), -1);
  EXPECT_EQ(SDL_ConvertAudio(&cvt), -1);
  SDL_Event event;
  EXPECT_EQ(SDL_PollEvent(&event), 0);
  EXPECT_EQ(SDL_GameControllerOpen(0), nullptr);
  EXPECT_EQ(SDL_GameControllerGetJoystick(nullptr), nullptr);
  EXPECT_EQ(SDL_JoystickInstanceID(nullptr), -1);
  // Nothing was opened, so closing and quitting do nothing.
  SDL_GameControllerClose(nullptr);
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER);
  // SDL's own copy of the C library's work goes on.
  EXPECT_EQ(SDL_strcasecmp("Default", "default"), 0);
  EXPECT_NE(SDL_strcasecmp("linear", "default"), 0);
}

TEST(AbsentSdl, TheMixerHasNoOutputAndSaysWhy) {
  SoundMixer mixer(SoundMixer::Output::kNone);
  try {
    mixer.StartOutput();
    FAIL() << "the output started without SDL";
  } catch (const SoundError& error) {
    EXPECT_NE(std::string(error.what()).find(kAbsent), std::string::npos) << error.what();
  }
  EXPECT_FALSE(mixer.Audible());
}

}  // namespace
}  // namespace pelun3
