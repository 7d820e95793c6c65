// The command line follows Linux habits: --help and --version answer and end,
// a wrong option is a usage error, the toolkit's own options pass through to
// it, and no option at all plays the game as it always did.
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

using Action = CommandLine::Action;

// Each row is one call of the parser: the arguments without the program's name, and the
// environment variable's value or its absence. The checks are EXPECTs, so a wrong row is reported
// by its `what` and the rows after it still run.
TEST(CommandLineParse, ReadsEachRowAsTheGameMeansIt) {
  const struct Row {
    const char* what;
    std::vector<std::string> arguments;
    // Unset (nullopt) and set but empty are separate inputs. Both keep the flashing, as does "0",
    // while "1" and "yes" turn it off.
    std::optional<std::string> variable;
    Action action;
    // Compared only in rows that play; in the help, version and error rows the value is just a
    // filler.
    bool flashing;
    // The whole message and not a part of it; "" means that the parse must leave no error text.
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
      {"Qt's -reverse passes (the window stays left to right)", {"-reverse"}, std::nullopt, Action::kPlay, true, ""},
      {"Qt's -platform with its value", {"-platform", "xcb"}, std::nullopt, Action::kPlay, true, ""},
      {"Qt's --display with its value", {"--display", ":1", "--no-flash"}, std::nullopt, Action::kPlay, false, ""},
      {"Qt's -style=", {"-style=fusion"}, std::nullopt, Action::kPlay, true, ""},
      {"an option the value of which is missing", {"-platform"}, std::nullopt, Action::kUsageError, true,
       "option '-platform' needs a value"},
      {"an unknown long option", {"--fast"}, std::nullopt, Action::kUsageError, true, "unknown option '--fast'"},
      {"an unknown short option", {"-x"}, std::nullopt, Action::kUsageError, true, "unknown option '-x'"},
      {"an error before --help", {"--fast", "--help"}, std::nullopt, Action::kUsageError, true,
       "unknown option '--fast'"},
      {"no operands", {"save.dat"}, std::nullopt, Action::kUsageError, true, "unexpected argument 'save.dat'"},
      {"a lone dash is an operand", {"-"}, std::nullopt, Action::kUsageError, true, "unexpected argument '-'"},
  };
  for (const Row& row : rows) {
    const CommandLine line = ParseCommandLine(row.arguments, row.variable);
    EXPECT_EQ(row.action, line.action) << row.what;
    // Once the program answers or refuses, no title is shown, so the flashing is left unchecked
    // there.
    if (row.action == Action::kPlay) {
      EXPECT_EQ(row.flashing, line.title_flashing) << row.what;
    }
    EXPECT_EQ(row.error, line.error) << row.what;
  }
}

TEST(CommandLineText, TheUsageLineNamesTheOptionsAndTheHelpWarnsOfTheFlashing) {
  EXPECT_EQ("usage: pelun3 [--no-flash] [--help] [--version] [Qt options]", UsageLine("pelun3"));
  const std::string help = HelpText("pelun3");
  // Position 0 means that the help opens with the very usage line, ended by a newline, so the two
  // texts cannot drift apart.
  EXPECT_EQ(0u, help.find(UsageLine("pelun3") + "\n"));
  // These three searches ask only that the word occurs somewhere, so the help may be reworded
  // around the warning, the variable and the records folder.
  EXPECT_NE(std::string::npos, help.find("photosensitive"));
  EXPECT_NE(std::string::npos, help.find("PELUN3_NO_FLASH"));
  EXPECT_NE(std::string::npos, help.find("~/.local/share/pelun3"));
  // The caller passes the bare number; the program's name and the closing newline are added to it.
  EXPECT_EQ("pelun3 1.0\n", VersionText("1.0"));
}

}  // namespace
}  // namespace pelun3
