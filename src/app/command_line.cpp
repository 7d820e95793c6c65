/*
 * Turns the arguments into a CommandLine, and builds the usage line and the help from the same
 * option table. ParseCommandLine tries each argument against the table first: MatchOption finds
 * the value, moving the index past one that stands as its own argument, and Apply writes it
 * through the member pointer in the row. What the table does not know is looked up in the
 * toolkit's name lists and only stepped over, since the application object gets the raw arguments
 * itself. Mistakes come back as a CommandLine holding an error text, not as exceptions.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace pelun3 {

namespace {

// The toolkit's options that take the next argument as their value.
constexpr std::array<std::string_view, 16> kToolkitOptionsWithValue = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
};
// The toolkit's options without a value.
constexpr std::array<std::string_view, 6> kToolkitFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "testability", "sync",
};
// The toolkit's options that also take their value after "=".
constexpr std::array<std::string_view, 3> kToolkitOptionsWithAttachedValue = {
    "style",
    "stylesheet",
    "qmljsdebugger",
};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

// The name of an option spelt with one dash or two, or "" for no option.
std::string_view OptionName(std::string_view argument) {
  // A lone "-" is too short to be an option, and "--" has nothing left after its dashes, so both
  // give "" and end as unexpected arguments.
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

// A switch in the environment is on when set to anything but "" or "0".
bool SwitchedOn(const std::optional<std::string>& variable) {
  // Any other text counts as on, even "no" or "false".
  return variable && !variable->empty() && *variable != "0";
}

// Starts from a fresh CommandLine, so options read before the mistake are dropped.
CommandLine UsageError(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.error = std::move(error);
  return line;
}

// A whole number from `low` to `high`, written in decimal digits only.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
  int number = 0;
  // from_chars accepts no leading space or plus sign and stops at the first character that is no
  // digit, so "3x" leaves `end` short of the text's end. A number too large for int comes back as
  // an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The test for '-' refuses "-0", which would otherwise parse as 0 and pass a range such as 0 to
  // 100.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '-' ||
      number < low || number > high) {
    return std::nullopt;
  }
  return number;
}

// Parsing takes the first row that matches. A help text breaks its lines with \n and leaves the
// indent to HelpText; for a number the range is appended right after the last word, so such a text
// ends without a full stop.
constexpr CommandLineOption kOptions[] = {
    {"--scale", "", "N", CommandLineOption::TakesNumber{&CommandLine::scale, 1, 4},
     "show the window N times as large"},
    {"--fullscreen", "", "", CommandLineOption::Sets{&CommandLine::fullscreen, true},
     "start on the full screen"},
    {"--volume", "", "N", CommandLineOption::TakesNumber{&CommandLine::volume, 0, 100},
     "play the sounds at N per cent"},
    {"--no-sound", "", "", CommandLineOption::Sets{&CommandLine::sound, false},
     "play without sound, opening no sound device; setting\n"
     "PELUN3_NO_SOUND=1 does the same. Without a usable device\n"
     "the game says so once and plays without sound."},
    {"--no-flash", "", "", CommandLineOption::Sets{&CommandLine::title_flashing, false},
     "show the shaking title without its black frames; the default\n"
     "title flickers black many times a second, which can be a\n"
     "risk for photosensitive players. Setting PELUN3_NO_FLASH=1\n"
     "does the same."},
    {"--replay", "", "FILE", CommandLineOption::TakesText{&CommandLine::replay},
     "watch the run the replay FILE keeps, at the pace it was\n"
     "played: Space pauses, the right arrow runs faster, Esc ends.\n"
     "Nothing is saved and the records are not locked."},
    {"--verify", "", "FILE", CommandLineOption::TakesText{&CommandLine::verify},
     "play the replay FILE again without a display and print the\n"
     "verdict as one JSON object: exit 0 when it reaches the outcome\n"
     "it stores, 1 when not (with the reason), 2 when FILE cannot\n"
     "be read."},
    {"--ranking", "", "URL", CommandLineOption::TakesText{&CommandLine::ranking},
     "after a new record is saved, offer to send the run to the\n"
     "internet ranking at URL (https://, or http:// to this\n"
     "computer), for this start; ranking= in the settings file\n"
     "keeps an address"},
    {"--help", "-h", "", CommandLineOption::Answers{CommandLine::Action::kHelp},
     "print this help and exit"},
    {"--version", "", "", CommandLineOption::Answers{CommandLine::Action::kVersion},
     "print the version and exit"},
};

// The argument's label decides whether a value is read, so it must be empty for Answers and Sets
// rows and filled in for TakesNumber and TakesText.
bool TakesArgument(const CommandLineOption& option) { return !option.argument.empty(); }

// The value of `option` in `arguments` at `i`: none when the argument is
// not this option, "" for an option without argument, else the value given
// after "=" or as the next argument (which `i` then moves past).
struct Match {
  bool matched = false;
  // The option was recognised, but it was the last argument and had no "=".
  bool value_missing = false;
  // A view into the argument list, valid only while that list is unchanged.
  std::string_view value;
};

Match MatchOption(const CommandLineOption& option, const std::vector<std::string>& arguments,
                  size_t& i) {
  const std::string_view argument = arguments[i];
  if (argument == option.name || (!option.short_name.empty() && argument == option.short_name)) {
    if (!TakesArgument(option)) return {.matched = true, .value = {}};
    if (i + 1 == arguments.size()) return {.matched = true, .value_missing = true, .value = {}};
    // The next argument is taken whatever it looks like: "--replay --help" names a file called
    // "--help".
    return {.matched = true, .value_missing = false, .value = arguments[++i]};
  }
  // The "=" must follow the full name directly: "--scale=3" gives "3", while "--scaled=3" does not
  // match. The short name has no such form, and "--replay=" gives an empty value.
  if (TakesArgument(option) && argument.starts_with(option.name) &&
      argument.substr(option.name.size()).starts_with('=')) {
    return {
        .matched = true, .value_missing = false, .value = argument.substr(option.name.size() + 1)};
  }
  return {};
}

// Applies one matched option: an error text, or "" when it was taken.
std::string Apply(const CommandLineOption& option, std::string_view value, CommandLine& line) {
  // std::visit picks the overload for the row's effect, so a new kind of effect does not compile
  // until it has one here.
  struct Visitor {
    const CommandLineOption& option;
    std::string_view value;
    CommandLine& line;
    std::string operator()(const CommandLineOption::Answers& answers) const {
      line.action = answers.action;
      return {};
    }
    std::string operator()(const CommandLineOption::Sets& sets) const {
      // sets.field is evaluated before the .* operator, which then reaches that member of `line`.
      line.*sets.field = sets.value;
      return {};
    }
    std::string operator()(const CommandLineOption::TakesNumber& number) const {
      // A refused number leaves the field empty, and the caller then drops the whole line for the
      // error. When an option is repeated, the last value stays.
      line.*number.field = NumberIn(value, number.low, number.high);
      if (line.*number.field) return {};
      return "option '" + std::string(option.name) + "' takes a number from " +
             std::to_string(number.low) + " to " + std::to_string(number.high) + ", not '" +
             std::string(value) + "'";
    }
    std::string operator()(const CommandLineOption::TakesText& text) const {
      // Copied, because the result outlives the view into the arguments.
      line.*text.field = std::string(value);
      return {};
    }
  };
  return std::visit(Visitor{option, value, line}, option.effect);
}

// How the help names an option: "-h, --help", "--scale N".
std::string Label(const CommandLineOption& option) {
  std::string label;
  if (!option.short_name.empty()) label = std::string(option.short_name) + ", ";
  label += option.name;
  if (TakesArgument(option)) label += " " + std::string(option.argument);
  return label;
}

// The help's lines of an option, a number's range added to the last.
std::string HelpLines(const CommandLineOption& option) {
  std::string help(option.help);
  if (const auto* number = std::get_if<CommandLineOption::TakesNumber>(&option.effect)) {
    // For --scale this gives "show the window N times as large, N from 1 to 4".
    help += ", " + std::string(option.argument) + " from " + std::to_string(number->low) + " to " +
            std::to_string(number->high);
  }
  return help;
}

// The column the help lines of every option start at.
constexpr size_t kHelpColumn = 15;

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const CommandLineOption> CommandLineOptions() { return kOptions; }

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& no_flash_variable,
                             const std::optional<std::string>& no_sound_variable) {
  CommandLine line;
  // The variables are applied before the options. As --no-flash and --no-sound can only set false,
  // no option turns back on what a variable turned off.
  line.title_flashing = !SwitchedOn(no_flash_variable);
  line.sound = !SwitchedOn(no_sound_variable);
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Kept apart from arguments[i], because MatchOption may move `i` on to the value while the
    // errors below must name the option.
    const std::string argument = arguments[i];
    bool taken = false;
    for (const CommandLineOption& option : kOptions) {
      const Match match = MatchOption(option, arguments, i);
      if (!match.matched) continue;
      if (match.value_missing) return UsageError("option '" + argument + "' needs a value");
      if (std::string error = Apply(option, match.value, line); !error.empty()) {
        return UsageError(std::move(error));
      }
      // Help and version leave the rest unread: "--help --fast" prints the help, but "--fast
      // --help" is an error, as "--fast" is met first.
      if (line.action != CommandLine::Action::kPlay) return line;
      taken = true;
      break;
    }
    if (taken) continue;
    const std::string_view name = OptionName(argument);
    if (name.empty()) return UsageError("unexpected argument '" + argument + "'");
    if (OneOf(kToolkitFlags, name)) continue;
    if (OneOf(kToolkitOptionsWithValue, name)) {
      if (i + 1 == arguments.size()) return UsageError("option '" + argument + "' needs a value");
      // Steps over the value, which would otherwise be refused as an unexpected argument.
      ++i;
      continue;
    }
    // Only the names listed for it may carry "=": "-style=fusion" passes, while "-platform=xcb" is
    // reported as unknown.
    const size_t equals = name.find('=');
    if (equals != std::string_view::npos &&
        OneOf(kToolkitOptionsWithAttachedValue, name.substr(0, equals))) {
      continue;
    }
    return UsageError("unknown option '" + argument + "'");
  }
  return line;
}

// Gives "usage: pelun3 [--scale N] [--fullscreen] ..." without short names or a final line break,
// which the caller adds.
std::string UsageLine(const std::string& program) {
  std::string usage = "usage: " + program;
  for (const CommandLineOption& option : kOptions) {
    usage += " [" + std::string(option.name);
    if (TakesArgument(option)) usage += " " + std::string(option.argument);
    usage += "]";
  }
  return usage + " [Qt options]";
}

std::string HelpText(const std::string& program) {
  std::string help =
      UsageLine(program) +
      "\n"
      "\n"
      "ペルン3 (Pelun 3): a small Japanese role-playing game played with one button.\n"
      "\n";
  for (const CommandLineOption& option : kOptions) {
    std::string label = "  " + Label(option) + " ";
    // Only shorter labels are resized, since resize would cut a longer one. "--fullscreen" with
    // its indent and closing space fills exactly 15.
    if (label.size() < kHelpColumn) label.resize(kHelpColumn, ' ');
    const std::string lines = HelpLines(option);
    size_t start = 0;
    // On the last line find returns npos, which min turns into the text's size, so `start` ends
    // one past it and the loop stops. For "ab\ncd" `start` goes 0, 3, 6. The <= still prints the
    // label of an option whose help is empty.
    while (start <= lines.size()) {
      const size_t end = std::min(lines.find('\n', start), lines.size());
      help += (start == 0 ? label : std::string(kHelpColumn, ' ')) +
              lines.substr(start, end - start) + "\n";
      start = end + 1;
    }
  }
  return help +
         "\n"
         "Qt's standard options (-platform, -display, -style, ...) are accepted; the\n"
         "window is always laid out left to right.\n"
         "\n"
         "Keys: Ctrl+1 to Ctrl+4 zoom the window, F11 or Alt+Enter switch the full\n"
         "screen, M mutes and unmutes, - and + turn the volume down and up. A gamepad\n"
         "works too: the d-pad or the left stick moves between the buttons, A presses\n"
         "one, B answers No or closes a message, Start starts a new game. These\n"
         "choices are kept in $XDG_CONFIG_HOME/pelun3/pelun3.conf (by default\n"
         "~/.config/pelun3/pelun3.conf); an option given here wins for this start.\n"
         "\n"
         "With a folder dat/ beside the executable the game runs portable and keeps\n"
         "its records there. Installed, it keeps my.dat, ex.dat and 結果.txt in\n"
         "$XDG_DATA_HOME/pelun3 (by default ~/.local/share/pelun3).\n";
}

std::string VersionText(const std::string& version) { return "pelun3 " + version + "\n"; }

}  // namespace pelun3
