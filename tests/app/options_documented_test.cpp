// Every option of the table is told to the player where a player looks: the
// manual page names it in its synopsis and its list of options, and the
// README names it. A new option that is not written up fails here.
#include <cctype>
#include <filesystem>
#include <fstream>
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

bool PartOfAnOption(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// The name as a whole word, not a piece of a longer option.
bool NamesWhole(std::string_view text, std::string_view name) {
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    const bool starts = at == 0 || (!PartOfAnOption(text[at - 1]) && text[at - 1] != '\\');
    const bool ends = end == text.size() || !PartOfAnOption(text[end]);
    if (starts && ends) return true;
  }
  return false;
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
