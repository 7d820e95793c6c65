// The command line of pelun3, read before the window toolkit starts so that
// --help, --version and a wrong option need no display. The game's own
// options are few; the toolkit's standard options (-platform, -display,
// -style, -reverse, ...) are let through for it, with or without their value,
// in their one-dash and two-dash spellings.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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
  // --verify FILE: check the replay headless and print the verdict, no
  // window; --replay FILE: watch it in the window.
  std::optional<std::string> verify;
  std::optional<std::string> replay;
  // The internet ranking's address for this start, over the settings
  // file's ranking= (app/ranking_offer.h).
  std::optional<std::string> ranking;
  // For kUsageError: what was wrong, e.g. "unknown option '--fast'".
  std::string error;
};

// One option of the game: what it is called, what it takes and does, and the
// line of help it prints. Parsing, the usage line and --help all come from
// the table of these (CommandLineOptions), so a new option is one row there
// beside its field of CommandLine.
struct CommandLineOption {
  // Ends the reading with this action (--help, --version).
  struct Answers {
    CommandLine::Action action;
  };
  // Sets a field of CommandLine to a value.
  struct Sets {
    bool CommandLine::*field;
    bool value;
  };
  // Takes a whole number from `low` to `high`, in plain digits.
  struct TakesNumber {
    std::optional<int> CommandLine::*field;
    int low;
    int high;
  };
  // Takes any text, such as a file name or an address.
  struct TakesText {
    std::optional<std::string> CommandLine::*field;
  };

  std::string_view name;        // "--scale"
  std::string_view short_name;  // "-h", or "" for none
  std::string_view argument;    // "N", "FILE", or "" for none
  std::variant<Answers, Sets, TakesNumber, TakesText> effect;
  // Its lines of help, without their indent; a number's range is added.
  std::string_view help;
};

// The options in the order the usage line and the help list them.
std::span<const CommandLineOption> CommandLineOptions();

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
