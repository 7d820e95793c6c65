// Every picture and sound the game names lies in the built game folder: the
// ones of the event tables, and every name written anywhere in the program's
// sources (the title, the commands, level-up, death, revival, the last
// battle, the button and window icons). The generators write the files their
// lists declare, and the build knows them all as its outputs.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/event_groups.h"
#include "pictures/picture_list.h"
#include "sounds/sound_list.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(PELUN3_GAME_DIR);

// Pictures are loaded from cg/, sounds from dat/.
fs::path BuiltFile(std::string_view name) {
  return kGame / (name.ends_with(".bmp") ? "cg" : "dat") / name;
}

void ExpectBuilt(const std::string& name, const std::string& named_by) {
  EXPECT_TRUE(fs::is_regular_file(BuiltFile(name)))
      << named_by << " names " << name << ", which the game folder lacks";
}

std::set<std::string> EventTableNames() {
  std::set<std::string> names;
  const auto add = [&](const Event& event) {
    if (event.sound != nullptr) names.insert(event.sound);
    names.insert(event.picture);
  };
  for (const auto& table :
       {FightEvents(), HardTrapEvents(), TrapEvents(), BlessingEvents(), WonderEvents()}) {
    for (const Event& event : table) add(event);
  }
  add(TreasureChestEvent());
  return names;
}

TEST(NamedFiles, EveryPictureAndSoundOfTheEventTablesIsBuilt) {
  const std::set<std::string> names = EventTableNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) ExpectBuilt(name, "an event");
}

bool PartOfAName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every "NAME.bmp" and "NAME.wav" in quotes in the text, NAME of letters,
// digits and underscores.
std::vector<std::string> QuotedFileNames(std::string_view text) {
  std::vector<std::string> names;
  for (size_t open = text.find('"'); open != std::string_view::npos;
       open = text.find('"', open + 1)) {
    size_t end = open + 1;
    while (end < text.size() && PartOfAName(text[end])) ++end;
    const std::string_view extension = text.substr(end, 5);
    if (end > open + 1 && (extension == ".bmp\"" || extension == ".wav\"")) {
      names.emplace_back(text.substr(open + 1, end + 4 - (open + 1)));
    }
  }
  return names;
}

TEST(NamedFiles, TheReadingFindsEveryQuotedPictureAndSoundName) {
  EXPECT_EQ(QuotedFileNames(R"(LoadPicture("lvup.bmp"); PlayWave("1.wav"); "a.txt" "x.bmp)"),
            (std::vector<std::string>{"lvup.bmp", "1.wav"}));
  EXPECT_EQ(QuotedFileNames(R"({"icon_sword.bmp", 24}, ".bmp", "a b.wav")"),
            (std::vector<std::string>{"icon_sword.bmp"}));
}

// Each quoted file name in a source file, with the file it was found in.
std::vector<std::pair<std::string, std::string>> NamesInSources() {
  std::vector<std::pair<std::string, std::string>> found;
  const fs::path sources = fs::path(PELUN3_SOURCE_DIR) / "src";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
      continue;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    for (std::string& name : QuotedFileNames(text.str()))
      found.emplace_back(std::move(name), fs::relative(path, sources).string());
  }
  return found;
}

// A name the program builds from pieces would escape this reading; the
// program names every file whole.
TEST(NamedFiles, EveryPictureAndSoundNamedInTheSourcesIsBuilt) {
  const auto found = NamesInSources();
  std::set<std::string> names;
  for (const auto& [name, source] : found) {
    names.insert(name);
    ExpectBuilt(name, "src/" + source);
  }
  // The reading sees the event tables' names too, so it reads the sources
  // the game is built from.
  for (const std::string& name : EventTableNames()) {
    EXPECT_TRUE(names.contains(name)) << name << " of the event tables was not found in src/";
  }
}

std::vector<std::string> Split(std::string_view joined) {
  std::vector<std::string> parts;
  while (!joined.empty()) {
    const size_t comma = std::min(joined.find(','), joined.size());
    parts.emplace_back(joined.substr(0, comma));
    joined.remove_prefix(std::min(comma + 1, joined.size()));
  }
  return parts;
}

// The build reads its outputs from the generators' lists; were it to miss
// one, a deleted file would not be made again.
TEST(GeneratedFiles, TheBuildsOutputsAreTheGeneratorsListsAndAllAreBuilt) {
  std::vector<std::string> pictures;
  for (const auto& list : {pictures::ScenePictures(), pictures::IconPictures()}) {
    for (const pictures::PictureFile& picture : list) pictures.emplace_back(picture.file);
  }
  std::vector<std::string> sounds;
  for (const sounds::SoundFile& sound : sounds::AllSounds()) sounds.emplace_back(sound.file);

  EXPECT_EQ(Split(PELUN3_PICTURE_FILES), pictures);
  EXPECT_EQ(Split(PELUN3_SOUND_FILES), sounds);
  for (const auto* list : {&pictures, &sounds}) {
    EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size())
        << "a file is listed twice";
    for (const std::string& name : *list) ExpectBuilt(name, "a generator's list");
  }
}

}  // namespace
}  // namespace pelun3::content
