#include "app/command_line.h"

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
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

// A switch in the environment is on when set to anything but "" or "0".
bool SwitchedOn(const std::optional<std::string>& variable) {
  return variable && !variable->empty() && *variable != "0";
}

CommandLine UsageError(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.error = std::move(error);
  return line;
}

// A whole number from `low` to `high`, written in decimal digits only.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '-' ||
      number < low || number > high) {
    return std::nullopt;
  }
  return number;
}

struct NumberOption {
  std::string_view name;
  int low;
  int high;
  std::optional<int> CommandLine::*field;
};

constexpr std::array<NumberOption, 2> kNumberOptions = {{
    {"--scale", 1, 4, &CommandLine::scale},
    {"--volume", 0, 100, &CommandLine::volume},
}};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& no_flash_variable,
                             const std::optional<std::string>& no_sound_variable) {
  CommandLine line;
  line.title_flashing = !SwitchedOn(no_flash_variable);
  line.sound = !SwitchedOn(no_sound_variable);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::kHelp;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    }
    if (argument == "--no-flash") {
      line.title_flashing = false;
      continue;
    }
    if (argument == "--no-sound") {
      line.sound = false;
      continue;
    }
    if (argument == "--fullscreen") {
      line.fullscreen = true;
      continue;
    }
    bool taken = false;
    for (const NumberOption& option : kNumberOptions) {
      std::string_view value;
      if (argument == option.name) {
        if (i + 1 == arguments.size()) return UsageError("option '" + argument + "' needs a value");
        value = arguments[++i];
      } else if (argument.starts_with(std::string(option.name) + "=")) {
        value = std::string_view(argument).substr(option.name.size() + 1);
      } else {
        continue;
      }
      line.*option.field = NumberIn(value, option.low, option.high);
      if (!(line.*option.field)) {
        return UsageError("option '" + std::string(option.name) + "' takes a number from " +
                          std::to_string(option.low) + " to " + std::to_string(option.high) +
                          ", not '" + std::string(value) + "'");
      }
      taken = true;
    }
    if (taken) continue;
    const std::string_view name = OptionName(argument);
    if (name.empty()) return UsageError("unexpected argument '" + argument + "'");
    if (OneOf(kToolkitFlags, name)) continue;
    if (OneOf(kToolkitOptionsWithValue, name)) {
      if (i + 1 == arguments.size()) return UsageError("option '" + argument + "' needs a value");
      ++i;
      continue;
    }
    const size_t equals = name.find('=');
    if (equals != std::string_view::npos &&
        OneOf(kToolkitOptionsWithAttachedValue, name.substr(0, equals))) {
      continue;
    }
    return UsageError("unknown option '" + argument + "'");
  }
  return line;
}

std::string UsageLine(const std::string& program) {
  return "usage: " + program +
         " [--scale N] [--fullscreen] [--volume N] [--no-sound] [--no-flash] [--help] [--version] "
         "[Qt options]";
}

std::string HelpText(const std::string& program) {
  return UsageLine(program) +
         "\n"
         "\n"
         "ペルン3 (Pelun 3): a small Japanese role-playing game played with one button.\n"
         "\n"
         "  --no-flash   show the shaking title without its black frames; the default\n"
         "               title flickers black many times a second, which can be a\n"
         "               risk for photosensitive players. Setting PELUN3_NO_FLASH=1\n"
         "               does the same.\n"
         "  --scale N    show the window N times as large, N from 1 to 4\n"
         "  --fullscreen start on the full screen\n"
         "  --volume N   play the sounds at N per cent, N from 0 to 100\n"
         "  --no-sound   play without sound, opening no sound device; setting\n"
         "               PELUN3_NO_SOUND=1 does the same. Without a usable device\n"
         "               the game says so once and plays without sound.\n"
         "  -h, --help   print this help and exit\n"
         "  --version    print the version and exit\n"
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
