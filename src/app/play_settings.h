// What a player chooses for themselves (zoom, fullscreen, mute, volume), kept
// for the account in $XDG_CONFIG_HOME/pelun3/pelun3.conf (by default
// ~/.config/pelun3/pelun3.conf) in QSettings' INI format, whether the game
// runs portable or installed. The file is read once at start-up and written
// one choice at a time as the player changes it, so a choice made on the
// command line for one start never reaches the file. A damaged or unreadable
// file is passed over with one line on standard error: the game starts with
// the defaults and never shows a box for it.
#pragma once

#include <QString>
#include <cstdio>

#include "window/play_choices.h"

namespace pelun3 {

class SettingsFile {
 public:
  // The account's file, where the XDG rules put it.
  SettingsFile();
  explicit SettingsFile(QString path);

  const QString& Path() const { return path_; }
  // The choices kept, the defaults for those never made. A file that cannot
  // be read, is not an INI file, or holds a value out of its range gives the
  // defaults, and `complaints` one line that says so.
  PlaySettings Read(std::FILE* complaints = stderr) const;
  // Keeps one choice, the others as the file has them. A file that cannot be
  // written gives `complaints` one line and the game plays on.
  void Remember(Choice choice, int value, std::FILE* complaints = stderr) const;

 private:
  QString path_;
};

}  // namespace pelun3
