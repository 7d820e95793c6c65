// The SDL2 functions the game calls, defined here under SDL's own names and
// passed on to the system's library, which is opened on the first call
// rather than by the program's start: nothing before the window's first
// frame needs SDL. Where the library cannot be opened, or lacks one of the
// functions, each function fails as SDL fails (SDL_InitSubSystem returns -1,
// SDL_OpenAudioDevice 0, SDL_PollEvent has no event) and SDL_GetError tells
// why, so the game plays silent and without a pad, as without a device.
//
// A program that links SDL2 itself as well (a test's virtual pad) reaches the
// same library: the system opens a library only once.
#define SDL_DISABLE_ANALYZE_MACROS 1  // SDL_strcasecmp stays SDL's, not the C library's.
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <strings.h>

namespace {

// Each function SDL gives the game: its return type, name, parameters, the
// arguments passed on, and what it returns without the library. A function
// the game starts to call has to be added here, or the game does not link.
#define PELUN3_SDL_FUNCTIONS(F)                                                                   \
  F(const char*, SDL_GetError, (void), (), Loaded().error.c_str())                                \
  F(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                          \
  F(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())                                     \
  F(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)       \
  F(const char*, SDL_GetHint, (const char* name), (name), nullptr)                                \
  F(SDL_AudioDeviceID, SDL_OpenAudioDevice,                                                       \
    (const char* device, int is_capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,   \
     int allowed_changes),                                                                        \
    (device, is_capture, desired, obtained, allowed_changes), 0)                                  \
  F(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause_on), (device, pause_on),     \
    void())                                                                                       \
  F(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device), void())                     \
  F(void, SDL_LockAudioDevice, (SDL_AudioDeviceID device), (device), void())                      \
  F(void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID device), (device), void())                    \
  F(int, SDL_BuildAudioCVT,                                                                       \
    (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,            \
     SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),                               \
    (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate), -1)            \
  F(int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt), -1)                                       \
  F(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index), nullptr) \
  F(void, SDL_GameControllerClose, (SDL_GameController * pad), (pad), void())                     \
  F(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * pad), (pad), nullptr)     \
  F(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick), -1)            \
  F(int, SDL_PollEvent, (SDL_Event * event), (event), 0)                                          \
  F(int, SDL_strcasecmp, (const char* first, const char* second), (first, second),                \
    ::strcasecmp(first, second))

// The library and its functions, found once: usable when every function is
// there, and otherwise `error` says why.
struct Sdl {
#define PELUN3_SDL_POINTER(type, name, parameters, arguments, failure) \
  decltype(&::name) name = nullptr;
  PELUN3_SDL_FUNCTIONS(PELUN3_SDL_POINTER)
#undef PELUN3_SDL_POINTER
  bool usable = false;
  std::string error;

  Sdl() {
    // Never closed: SDL's threads and atexit work outlive any owner here.
    void* library = dlopen(PELUN3_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* reason = dlerror();
      error = reason != nullptr ? reason : PELUN3_SDL_LIBRARY " cannot be opened";
      return;
    }
#define PELUN3_SDL_FIND(type, name, parameters, arguments, failure)   \
  if (error.empty()) {                                                \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));   \
    if (name == nullptr) error = PELUN3_SDL_LIBRARY " has no " #name; \
  }
    PELUN3_SDL_FUNCTIONS(PELUN3_SDL_FIND)
#undef PELUN3_SDL_FIND
    usable = error.empty();
  }
};

// Opened on the first call from whichever thread makes it; the others wait
// for it (the mixer's audio and closer threads call SDL beside the window's).
const Sdl& Loaded() {
  static const Sdl sdl;
  return sdl;
}

}  // namespace

extern "C" {

#define PELUN3_SDL_FORWARD(type, name, parameters, arguments, failure) \
  type name parameters {                                               \
    const Sdl& sdl = Loaded();                                         \
    if (!sdl.usable) return failure;                                   \
    return sdl.name arguments;                                         \
  }
PELUN3_SDL_FUNCTIONS(PELUN3_SDL_FORWARD)
#undef PELUN3_SDL_FORWARD

}  // extern "C"
