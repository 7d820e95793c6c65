// The command line of pelun3, read before the window toolkit starts so that
// --help, --version and a wrong option need no display. The game's own
// options are few; the toolkit's standard options (-platform, -display,
// -style, -reverse, ...) are let through for it, with or without their value,
// in their one-dash and two-dash spellings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelun3 {

// The environment variable that, set to anything but "" or "0", switches the
// title's black frames off as --no-flash does.
inline constexpr const char* kNoFlashVariable = "PELUN3_NO_FLASH";
// Likewise for playing without sound, as --no-sound does.
inline constexpr const char* kNoSoundVariable = "PELUN3_NO_SOUND";

struct CommandLine {
  enum class Action {
    kPlay,        // start the game
    kHelp,        // print HelpText on standard output, exit 0
    kVersion,     // print VersionText on standard output, exit 0
    kUsageError,  // print the error and UsageLine on standard error, exit 2
  };
  Action action = Action::kPlay;
  // Whether the title flicker shows its black frames (the game's look).
  bool title_flashing = true;
  // The player's choices for this start, over those the settings file keeps:
  // --scale N (1 to 4), --fullscreen, --volume N (0 to 100 per cent).
  std::optional<int> scale;
  bool fullscreen = false;
  std::optional<int> volume;
  // Whether the game opens the sound device; without, it plays silent.
  bool sound = true;
  // For kUsageError: what was wrong, e.g. "unknown option '--fast'".
  std::string error;
};

// `arguments` without the program name; `no_flash_variable` and
// `no_sound_variable` the values of PELUN3_NO_FLASH and PELUN3_NO_SOUND, if
// set. The first --help, --version or error decides.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& no_flash_variable,
                             const std::optional<std::string>& no_sound_variable = std::nullopt);

std::string UsageLine(const std::string& program);
std::string HelpText(const std::string& program);
std::string VersionText(const std::string& version);

}  // namespace pelun3
