// The settings file is read and written as safely as the records: where the
// XDG rules put it, only a regular file (or a link to one, as a player's
// dotfiles keep it), never waiting on what stands at its name, never more
// than a cap, and never writing through to anything else.
#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/play_settings.h"
#include "support/temp_game_folder.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

// The lines written to a complaints file.
class Complaints {
 public:
  Complaints() : file_(std::tmpfile()) {}
  ~Complaints() { std::fclose(file_); }
  std::FILE* get() const { return file_; }
  std::string Text() const {
    std::string text;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }
  long Lines() const {
    const std::string text = Text();
    return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
  }

 private:
  std::FILE* file_;
};

// Sets or unsets an environment variable for the life of the object.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) before_ = qgetenv(name);
    if (value) {
      qputenv(name, QByteArray::fromStdString(*value));
    } else {
      qunsetenv(name);
    }
  }
  ~Variable() {
    if (before_) {
      qputenv(name_, *before_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<QByteArray> before_;
};

TEST(SettingsFileSafety, TheXdgRulesPlaceTheFileAndARelativeFolderIsIgnored) {
  TempFolder folder;
  const std::string home = (folder.Root() / "home").string();
  const std::string config = (folder.Root() / "config").string();
  const struct {
    const char* name;
    std::optional<std::string> xdg_config_home;
    std::optional<std::string> home;
    std::string path;
  } rows[] = {
      {"XDG_CONFIG_HOME", config, home, config + "/pelun3/pelun3.conf"},
      {"a relative XDG_CONFIG_HOME", "relative/config", home, home + "/.config/pelun3/pelun3.conf"},
      {"an empty XDG_CONFIG_HOME", "", home, home + "/.config/pelun3/pelun3.conf"},
      {"HOME alone", std::nullopt, home, home + "/.config/pelun3/pelun3.conf"},
      {"neither", std::nullopt, std::nullopt, ""},
      {"a relative HOME alone", std::nullopt, "relative/home", ""},
  };
  for (const auto& row : rows) {
    const Variable xdg("XDG_CONFIG_HOME", row.xdg_config_home);
    const Variable home_variable("HOME", row.home);
    EXPECT_EQ(row.path, SettingsFile().Path().toStdString()) << row.name;
  }
}

// Nothing is written to the current folder or to /.config: the game says
// once that it keeps no settings, and plays on.
TEST(SettingsFileSafety, WithoutAFolderNothingIsWrittenAndTheGameSaysSoOnce) {
  const Variable xdg("XDG_CONFIG_HOME", std::nullopt);
  const Variable home("HOME", std::nullopt);
  const SettingsFile file;
  ASSERT_TRUE(file.Path().isEmpty());
  Complaints complaints;
  EXPECT_EQ(PlaySettings{}, file.Read(complaints.get()));
  file.Remember(Choice::kZoom, 2, complaints.get());
  file.Remember(Choice::kVolume, 40, complaints.get());
  EXPECT_EQ(1, complaints.Lines()) << complaints.Text();
}

// The bytes QSettings writes, so that a file written before reads the same.
TEST(SettingsFileSafety, TheFileKeepsItsFormatAndWhatItHoldsBesideTheChoices) {
  TempFolder folder;
  const fs::path path = folder.Root() / "pelun3.conf";
  TempFolder::Write(path, "[later]\nflash=false\n");
  const SettingsFile file(QString::fromStdString(path.string()));
  file.Remember(Choice::kZoom, 4);
  file.Remember(Choice::kFullscreen, 1);
  file.Remember(Choice::kMuted, 1);
  file.Remember(Choice::kVolume, 35);
  EXPECT_EQ(
      "[later]\nflash=false\n\n[sound]\nmuted=true\nvolume=35\n\n[window]\nfullscreen=true\n"
      "zoom=4\n",
      TempFolder::Read(path));
  EXPECT_EQ((PlaySettings{4, true, true, 35}), file.Read());
}

// A player's dotfiles keep the file as a link: the file it names is read and
// written, and the link stays.
TEST(SettingsFileSafety, ALinkToARegularFileIsFollowedAndStays) {
  TempFolder folder;
  const fs::path target = folder.Root() / "dotfiles" / "pelun3.conf";
  fs::create_directories(target.parent_path());
  TempFolder::Write(target, "[window]\nzoom=2\n");
  const fs::path link = folder.Root() / "pelun3.conf";
  fs::create_symlink(target, link);
  const SettingsFile file(QString::fromStdString(link.string()));
  EXPECT_EQ(2, file.Read().zoom);
  file.Remember(Choice::kVolume, 35);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(target, fs::read_symlink(link));
  EXPECT_EQ("[sound]\nvolume=35\n\n[window]\nzoom=2\n", TempFolder::Read(target));
}

// A file far beyond any settings (a sparse gigabyte would take twice that to
// read) is passed over, and its bytes are never read.
TEST(SettingsFileSafety, AFileLongerThanTheCapIsPassedOver) {
  TempFolder folder;
  const fs::path path = folder.Root() / "pelun3.conf";
  TempFolder::Write(path, "[window]\nzoom=3\n;" + std::string(std::size_t{1} << 20, 'x') + "\n");
  Complaints complaints;
  EXPECT_EQ(PlaySettings{},
            SettingsFile(QString::fromStdString(path.string())).Read(complaints.get()));
  EXPECT_EQ(1, complaints.Lines()) << complaints.Text();
}

// Anything but a regular file at the name or at a link's end is never opened
// for writing nor replaced, and a FIFO never holds the game up.
TEST(SettingsFileSafety, WhatIsNotARegularFileIsNeitherWrittenNorReplaced) {
  TempFolder folder;
  const fs::path fifo = folder.Root() / "fifo";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  fs::create_directory(folder.Root() / "folder");
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } rows[] = {
      {"a folder", [&](const fs::path& at) { fs::create_directory(at); }},
      {"a link to a folder",
       [&](const fs::path& at) { fs::create_directory_symlink(folder.Root() / "folder", at); }},
      {"a dangling link",
       [&](const fs::path& at) { fs::create_symlink(folder.Root() / "gone", at); }},
      {"a link to a FIFO", [&](const fs::path& at) { fs::create_symlink(fifo, at); }},
      {"a FIFO", [&](const fs::path& at) { ASSERT_EQ(0, ::mkfifo(at.c_str(), 0600)); }},
  };
  int row_number = 0;
  for (const auto& row : rows) {
    const fs::path path = folder.Root() / ("pelun3-" + std::to_string(++row_number) + ".conf");
    row.make(path);
    const fs::file_status before = fs::symlink_status(path);
    const SettingsFile file(QString::fromStdString(path.string()));
    Complaints complaints;
    EXPECT_EQ(PlaySettings{}, file.Read(complaints.get())) << row.name;
    file.Remember(Choice::kZoom, 2, complaints.get());
    EXPECT_GE(complaints.Lines(), 1) << row.name;
    EXPECT_EQ(before.type(), fs::symlink_status(path).type()) << row.name;
    EXPECT_FALSE(fs::exists(folder.Root() / "gone")) << row.name;
    EXPECT_TRUE(fs::is_fifo(fifo)) << row.name;
    EXPECT_TRUE(fs::is_empty(folder.Root() / "folder")) << row.name;
  }
}

}  // namespace
}  // namespace pelun3::testing
