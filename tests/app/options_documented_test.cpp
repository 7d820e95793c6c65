// Every option of the table is told to the player where a player looks: the
// manual page names it in its synopsis and its list of options, and the
// README names it. A new option that is not written up fails here.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace pelun3 {
namespace {

namespace fs = std::filesystem;

std::string ReadSource(const char* relative) {
  std::ifstream file(fs::path(PELUN3_SOURCE_DIR) / relative, std::ios::binary);
  EXPECT_TRUE(file) << relative;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines of a section of the manual page, from its .SH line to the next.
std::string ManualSection(const std::string& page, const std::string& title) {
  const size_t start = page.find("\n.SH " + title + "\n");
  if (start == std::string::npos) return {};
  const size_t end = page.find("\n.SH ", start + 1);
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// roff prints a minus sign for a plain "-"; an option is written "\-\-scale".
std::string InRoff(std::string_view name) {
  std::string roff;
  for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// The name as a whole word, not the start of a longer option.
bool NamesWhole(const std::string& text, std::string_view name) {
  std::string pattern;
  for (const char c : name) pattern += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return std::regex_search(text,
                           std::regex("(^|[^A-Za-z0-9\\\\-])" + pattern + "($|[^A-Za-z0-9-])"));
}

TEST(OptionsDocumented, TheManualPageNamesEveryOptionInItsSynopsisAndItsOptions) {
  const std::string page = ReadSource("packaging/pelun3.6");
  const std::string synopsis = ManualSection(page, "SYNOPSIS");
  const std::string options = ManualSection(page, "OPTIONS");
  ASSERT_FALSE(synopsis.empty());
  ASSERT_FALSE(options.empty());
  for (const CommandLineOption& option : CommandLineOptions()) {
    EXPECT_TRUE(NamesWhole(synopsis, InRoff(option.name))) << option.name << " in SYNOPSIS";
    EXPECT_TRUE(NamesWhole(options, InRoff(option.name))) << option.name << " in OPTIONS";
    if (!option.short_name.empty()) {
      EXPECT_TRUE(NamesWhole(options, InRoff(option.short_name)))
          << option.short_name << " in OPTIONS";
    }
  }
}

TEST(OptionsDocumented, TheReadmeNamesEveryOption) {
  const std::string readme = ReadSource("README.md");
  for (const CommandLineOption& option : CommandLineOptions()) {
    EXPECT_TRUE(NamesWhole(readme, option.name)) << option.name;
  }
}

// The check itself: a longer option does not stand in for a shorter one.
TEST(OptionsDocumented, AnOptionIsFoundOnlyAsAWholeWord) {
  EXPECT_TRUE(NamesWhole("plays `--no-sound` now", "--no-sound"));
  EXPECT_FALSE(NamesWhole("plays --no-sounds", "--no-sound"));
  EXPECT_FALSE(NamesWhole("see ---help", "--help"));
  EXPECT_TRUE(NamesWhole(".B \\-\\-no\\-flash\n", InRoff("--no-flash")));
  EXPECT_FALSE(NamesWhole(".B \\-\\-no\\-flashy\n", InRoff("--no-flash")));
}

}  // namespace
}  // namespace pelun3
