// What a player chooses for themselves (zoom, fullscreen, mute, volume), kept
// for the account in $XDG_CONFIG_HOME/pelun3/pelun3.conf (by default
// ~/.config/pelun3/pelun3.conf) in QSettings' INI format, whether the game
// runs portable or installed. The file is read once at start-up and written
// one choice at a time as the player changes it, so a choice made on the
// command line for one start never reaches the file. A damaged or unreadable
// file is passed over with one line on standard error: the game starts with
// the defaults and never shows a box for it.
//
// The file is read and written as the records are (state/file_reading.h,
// state/file_writing.h): only a regular file, never waiting on what stands at
// its name, never more than a cap, and written whole through a temporary file
// and a rename. QSettings parses and lays out its bytes, on a private copy, so
// the format stays QSettings' own and keys the game does not know are kept.
#pragma once

#include <QString>
#include <cstdio>

#include "core/game_folders.h"
#include "window/play_choices.h"

namespace pelun3 {

class SettingsFile {
 public:
  // The account's file, where the XDG rules put it (core/game_folders.h).
  SettingsFile();
  // The file at `path`; an empty path is no file at all.
  explicit SettingsFile(QString path);

  // Empty when neither XDG_CONFIG_HOME nor HOME names an absolute folder.
  const QString& Path() const { return path_; }
  // The choices kept, the defaults for those never made. A file that cannot
  // be read (anything but a regular file or a link to one, longer than the
  // cap), is not an INI file, or holds a value out of its range gives the
  // defaults, and `complaints` one line that says so.
  PlaySettings Read(std::FILE* complaints = stderr) const;
  // Keeps one choice, the others as the file has them. A file that cannot be
  // written gives `complaints` one line and the game plays on. A link to a
  // regular file is written through, and stays; anything else at the name or
  // at the link's end is left as it is. Without a folder for the settings
  // nothing is written, and `complaints` is told so the first time.
  void Remember(Choice choice, int value, std::FILE* complaints = stderr) const;
  // The internet ranking's address the player keeps as ranking= (written by
  // hand; the game never writes it), empty when there is none or the file
  // cannot be read.
  QString RankingAddress() const;

 private:
  QString path_;
  mutable bool told_of_no_folder_ = false;
};

}  // namespace pelun3
