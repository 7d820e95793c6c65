// The command line follows Linux habits: --help and --version answer and end,
// a wrong option is a usage error, the toolkit's own options pass through to
// it, and no option at all plays the game as it always did.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

using Action = CommandLine::Action;

// Runs ParseCommandLine over tables of argument lists and compares the CommandLine it returns: the
// action, the switches, the values and the error text. The arguments come without the program's
// name, and the environment variables are passed in as optional strings, with nullopt for an unset
// one, so the tests need not change the real environment. The first answer or error among the
// arguments decides the action. UsageLine, HelpText and VersionText are checked as plain strings,
// since they return their text instead of printing it.
TEST(CommandLineParse, ReadsEachRowAsTheGameMeansIt) {
  const struct Row {
    const char* what;
    std::vector<std::string> arguments;
    std::optional<std::string> variable;
    Action action;
    bool flashing;
    const char* error;
  } rows[] = {
      {"no option plays with the flashing title", {}, std::nullopt, Action::kPlay, true, ""},
      {"--help", {"--help"}, std::nullopt, Action::kHelp, true, ""},
      {"-h", {"-h"}, std::nullopt, Action::kHelp, true, ""},
      {"--version", {"--version"}, std::nullopt, Action::kVersion, true, ""},
      {"the first answer wins", {"--version", "--help"}, std::nullopt, Action::kVersion, true, ""},
      {"--no-flash", {"--no-flash"}, std::nullopt, Action::kPlay, false, ""},
      {"the variable set to 1", {}, "1", Action::kPlay, false, ""},
      {"the variable set to yes", {}, "yes", Action::kPlay, false, ""},
      {"the variable set to 0 keeps the flashing", {}, "0", Action::kPlay, true, ""},
      {"the variable set empty keeps the flashing", {}, "", Action::kPlay, true, ""},
      {"Qt's -reverse passes (the window stays left to right)",
       {"-reverse"},
       std::nullopt,
       Action::kPlay,
       true,
       ""},
      {"Qt's -platform with its value",
       {"-platform", "xcb"},
       std::nullopt,
       Action::kPlay,
       true,
       ""},
      {"Qt's --display with its value",
       {"--display", ":1", "--no-flash"},
       std::nullopt,
       Action::kPlay,
       false,
       ""},
      {"Qt's -style=", {"-style=fusion"}, std::nullopt, Action::kPlay, true, ""},
      {"an option the value of which is missing",
       {"-platform"},
       std::nullopt,
       Action::kUsageError,
       true,
       "option '-platform' needs a value"},
      {"an unknown long option",
       {"--fast"},
       std::nullopt,
       Action::kUsageError,
       true,
       "unknown option '--fast'"},
      {"an unknown short option",
       {"-x"},
       std::nullopt,
       Action::kUsageError,
       true,
       "unknown option '-x'"},
      {"an error before --help",
       {"--fast", "--help"},
       std::nullopt,
       Action::kUsageError,
       true,
       "unknown option '--fast'"},
      {"no operands",
       {"save.dat"},
       std::nullopt,
       Action::kUsageError,
       true,
       "unexpected argument 'save.dat'"},
      {"a lone dash is an operand",
       {"-"},
       std::nullopt,
       Action::kUsageError,
       true,
       "unexpected argument '-'"},
  };
  for (const Row& row : rows) {
    const CommandLine line = ParseCommandLine(row.arguments, row.variable);
    EXPECT_EQ(row.action, line.action) << row.what;
    if (row.action == Action::kPlay) {
      EXPECT_EQ(row.flashing, line.title_flashing) << row.what;
    }
    EXPECT_EQ(row.error, line.error) << row.what;
  }
}

// The player's choices for one start: each number only in its range and in
// plain digits, the last one given wins.
TEST(CommandLineParse, TakesTheChoicesOfOneStart) {
  // The rows sit at the ends of each range and just past them: 1 and 4 pass for the scale, 0 and 5
  // do not; 0 and 100 pass for the volume, -1 and 101 do not. '2x' and '+2' show that the whole
  // value must be digits, so a parser that stops at the first bad character or accepts a sign
  // would fail here. The error quotes the value as it was typed.
  const struct Row {
    const char* what;
    std::vector<std::string> arguments;
    std::optional<int> scale;
    bool fullscreen;
    // nullopt means the option was not given, which must stay distinct from a given volume of 0.
    std::optional<int> volume;
    const char* error;
  } rows[] = {
      {"none given", {}, std::nullopt, false, std::nullopt, ""},
      {"--scale 2", {"--scale", "2"}, 2, false, std::nullopt, ""},
      {"--scale=4", {"--scale=4"}, 4, false, std::nullopt, ""},
      {"the last scale wins", {"--scale", "3", "--scale=1"}, 1, false, std::nullopt, ""},
      {"--fullscreen", {"--fullscreen"}, std::nullopt, true, std::nullopt, ""},
      {"--volume 0 and the full screen",
       {"--volume", "0", "--fullscreen"},
       std::nullopt,
       true,
       0,
       ""},
      {"--volume=100", {"--volume=100"}, std::nullopt, false, 100, ""},
      {"a scale beyond 4",
       {"--scale", "5"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--scale' takes a number from 1 to 4, not '5'"},
      {"a scale of 0",
       {"--scale=0"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--scale' takes a number from 1 to 4, not '0'"},
      {"a scale that is no number",
       {"--scale", "2x"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--scale' takes a number from 1 to 4, not '2x'"},
      {"a signed scale",
       {"--scale", "+2"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--scale' takes a number from 1 to 4, not '+2'"},
      {"a volume beyond 100",
       {"--volume", "101"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--volume' takes a number from 0 to 100, not '101'"},
      {"a negative volume",
       {"--volume=-1"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--volume' takes a number from 0 to 100, not '-1'"},
      {"a scale without its value",
       {"--scale"},
       std::nullopt,
       false,
       std::nullopt,
       "option '--scale' needs a value"},
  };
  for (const Row& row : rows) {
    const CommandLine line = ParseCommandLine(row.arguments, std::nullopt);
    EXPECT_EQ(row.error, line.error) << row.what;
    // The expected action follows from the row's error text: an empty text means play, any other a
    // usage error.
    EXPECT_EQ(*row.error ? Action::kUsageError : Action::kPlay, line.action) << row.what;
    // After an error the values are not compared, so these rows promise nothing about what they
    // hold.
    if (*row.error) continue;
    EXPECT_EQ(row.scale, line.scale) << row.what;
    EXPECT_EQ(row.fullscreen, line.fullscreen) << row.what;
    EXPECT_EQ(row.volume, line.volume) << row.what;
  }
}

// A replay's file, to watch or to check; a name that starts with dashes is
// still the file when it follows the option.
TEST(CommandLineParse, TakesTheReplayToWatchOrToCheck) {
  // The argument after --replay is taken as its value whatever it looks like, so '--fast', an
  // unknown option when it stands alone, gives no error here. In the --verify=FILE form the value
  // keeps its slashes and its space.
  const struct Row {
    const char* what;
    std::vector<std::string> arguments;
    // Each row states both files, so an option that also filled the other's field would be caught.
    std::optional<std::string> verify;
    std::optional<std::string> replay;
    const char* error;
  } rows[] = {
      {"none", {}, std::nullopt, std::nullopt, ""},
      {"--verify FILE", {"--verify", "last.replay"}, "last.replay", std::nullopt, ""},
      {"--verify=FILE", {"--verify=/tmp/a b.replay"}, "/tmp/a b.replay", std::nullopt, ""},
      {"--replay FILE", {"--replay", "best.replay"}, std::nullopt, "best.replay", ""},
      {"a file named like an option", {"--replay", "--fast"}, std::nullopt, "--fast", ""},
      {"--verify without its file",
       {"--verify"},
       std::nullopt,
       std::nullopt,
       "option '--verify' needs a value"},
  };
  for (const Row& row : rows) {
    const CommandLine line = ParseCommandLine(row.arguments, std::nullopt);
    EXPECT_EQ(row.error, line.error) << row.what;
    if (*row.error) continue;
    EXPECT_EQ(row.verify, line.verify) << row.what;
    EXPECT_EQ(row.replay, line.replay) << row.what;
  }
}

// The sound has the same rule as the flashing: the option or a variable set to 1 turns it off,
// while an unset variable, an empty one or 0 leaves it on.
TEST(CommandLineParse, PlaysSilentOnlyWhenAskedByTheOptionOrTheVariable) {
  const struct Row {
    const char* what;
    std::vector<std::string> arguments;
    // The value for the sound, handed over as the third parameter; the second, for the flashing,
    // stays unset in this table.
    std::optional<std::string> variable;
    bool sound;
  } rows[] = {
      {"no option plays with sound", {}, std::nullopt, true},
      {"--no-sound", {"--no-sound"}, std::nullopt, false},
      {"--no-sound beside --no-flash", {"--no-flash", "--no-sound"}, std::nullopt, false},
      {"the variable set to 1", {}, "1", false},
      {"the variable set to 0 keeps the sound", {}, "0", true},
      {"the variable set empty keeps the sound", {}, "", true},
  };
  for (const Row& row : rows) {
    const CommandLine line = ParseCommandLine(row.arguments, std::nullopt, row.variable);
    EXPECT_EQ(Action::kPlay, line.action) << row.what;
    EXPECT_EQ(row.sound, line.sound) << row.what;
    // The one row with two arguments is the one that also gives --no-flash; in the others, silence
    // must leave the flashing on. Another row with two arguments would escape this check, whatever
    // its arguments are.
    EXPECT_TRUE(line.title_flashing || row.arguments.size() == 2) << row.what;
  }
  // The opposite direction: the flash variable set to 1 must not silence the game, which would
  // show if the two variables were mixed up.
  EXPECT_TRUE(ParseCommandLine({}, "1", std::nullopt).sound)
      << "PELUN3_NO_FLASH leaves the sound on";
}

TEST(CommandLineText, TheUsageLineNamesTheOptionsAndTheHelpWarnsOfTheFlashing) {
  // The usage line is compared whole, so adding, renaming or reordering an option has to be
  // matched here.
  EXPECT_EQ(
      "usage: pelun3 [--scale N] [--fullscreen] [--volume N] [--no-sound] [--no-flash] "
      "[--replay FILE] [--verify FILE] [--ranking URL] [--help] [--version] [Qt options]",
      UsageLine("pelun3"));
  const std::string help = HelpText("pelun3");
  // A position of 0 means that the help opens with the usage line, followed by a line break.
  EXPECT_EQ(0u, help.find(UsageLine("pelun3") + "\n"));
  EXPECT_NE(std::string::npos, help.find("photosensitive"));
  EXPECT_NE(std::string::npos, help.find("PELUN3_NO_FLASH"));
  EXPECT_NE(std::string::npos, help.find("--no-sound"));
  EXPECT_NE(std::string::npos, help.find("PELUN3_NO_SOUND"));
  EXPECT_NE(std::string::npos, help.find("~/.local/share/pelun3"));
  // Only the presence of each phrase is pinned, so the rest of the help can be reworded as long as
  // these stay in it.
  for (const char* told : {"--scale N", "--fullscreen", "--volume N", "Ctrl+1", "F11", "Alt+Enter",
                           "M mutes", "gamepad", "~/.config/pelun3/pelun3.conf"}) {
    EXPECT_NE(std::string::npos, help.find(told)) << told;
  }
  // The line break at the end is part of the returned text.
  EXPECT_EQ("pelun3 1.0\n", VersionText("1.0"));
}

TEST(CommandLine, RankingTakesAnAddressForThisStart) {
  // Without the option the address is unset, not an empty string.
  EXPECT_FALSE(ParseCommandLine({}, std::nullopt).ranking);
  EXPECT_EQ(ParseCommandLine({"--ranking", "https://r.example"}, std::nullopt).ranking,
            "https://r.example");
  // The form with = keeps everything after that sign, including the colons, the slashes and the
  // port.
  EXPECT_EQ(ParseCommandLine({"--ranking=http://127.0.0.1:8080"}, std::nullopt).ranking,
            "http://127.0.0.1:8080");
  // Like --scale and --verify, the option without its value is a usage error and does not fall
  // back to a default.
  EXPECT_EQ(ParseCommandLine({"--ranking"}, std::nullopt).action, CommandLine::Action::kUsageError);
}

}  // namespace
}  // namespace pelun3
