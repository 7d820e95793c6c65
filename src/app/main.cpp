// The program entry: the command line, the application, where the files are,
// the sound mixer, the window, and the event loop until the window is closed,
// with the sound device and the pads started after the window's first frame.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/after_first_frame.h"
#include "app/command_line.h"
#include "app/ending_signals.h"
#include "app/play_settings.h"
#include "app/process_tuning.h"
#include "app/ranking_offer.h"
#include "app/sound_start.h"
#include "app/start_seed.h"
#include "app/verify_replay.h"
#include "app/watch_replay.h"
#include "core/game_folders.h"
#include "window/Unit1.h"
#include "window/picture_file.h"

#ifndef PELUN3_VERSION
#define PELUN3_VERSION "unknown"
#endif
// Where an install tree keeps the game data, seen from the executable's
// folder; set by the install rules (cmake/install.cmake).
#ifndef PELUN3_DATA_FROM_EXECUTABLE
#define PELUN3_DATA_FROM_EXECUTABLE "../share/games/pelun3"
#endif

int main(int argc, char* argv[]) {
  pelun3::OpenClosedStandardStreams();
  pelun3::IgnoreSignalsOfFailedWrites();
  // Read before the toolkit starts, so that --help, --version and a wrong
  // option need no display.
  const pelun3::CommandLine command_line =
      pelun3::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
                               pelun3::ProcessEnvironment()(pelun3::kNoFlashVariable),
                               pelun3::ProcessEnvironment()(pelun3::kNoSoundVariable));
  switch (command_line.action) {
    case pelun3::CommandLine::Action::kHelp:
      std::fputs(pelun3::HelpText("pelun3").c_str(), stdout);
      return 0;
    case pelun3::CommandLine::Action::kVersion:
      std::fputs(pelun3::VersionText(PELUN3_VERSION).c_str(), stdout);
      return 0;
    case pelun3::CommandLine::Action::kUsageError:
      std::fprintf(stderr, "pelun3: %s\n%s\n", command_line.error.c_str(),
                   pelun3::UsageLine("pelun3").c_str());
      return 2;
    case pelun3::CommandLine::Action::kPlay:
      break;
  }
  // A replay is checked against the game's own tables, with no display.
  if (command_line.verify) {
    const pelun3::GamePaths paths = pelun3::ChooseGamePaths(
        pelun3::ExecutableFolder(), pelun3::ProcessEnvironment(), {PELUN3_DATA_FROM_EXECUTABLE});
    return pelun3::VerifyReplay(*command_line.verify, paths.Data("item.dat").parent_path(), stdout,
                                stderr);
  }

  pelun3::TuneProcessBeforeTheApplication();
  QApplication application(argc, argv);
  // The class of the window (WM_CLASS "pelun3") and the desktop entry's name,
  // which the desktop entry's StartupWMClass and a Wayland compositor match.
  QApplication::setApplicationName(QStringLiteral("pelun3"));
  QApplication::setApplicationVersion(QStringLiteral(PELUN3_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("pelun3"));
  // The window is designed left to right; Qt's -reverse must not mirror it.
  QApplication::setLayoutDirection(Qt::LeftToRight);

  const pelun3::GamePaths paths = pelun3::ChooseGamePaths(
      pelun3::ExecutableFolder(), pelun3::ProcessEnvironment(), {PELUN3_DATA_FROM_EXECUTABLE});
  // The task bar's picture of the game; without the file the window has none.
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(pelun3::PictureFileOrNone(paths.Picture("pelun3.bmp")))));

  // The waves of start-up are opened before the output starts.
  pelun3::SoundMixer mixer(pelun3::SoundMixer::Output::kNone);

  // The player's choices: the settings file's, the command line's over them
  // for this start only.
  const pelun3::SettingsFile settings;
  pelun3::WindowOptions options;
  options.title_flashing = command_line.title_flashing;
  options.seed = pelun3::StartSeed(pelun3::ProcessEnvironment());
  options.choices = settings.Read();
  if (command_line.scale) options.choices.zoom = *command_line.scale;
  if (command_line.fullscreen) options.choices.fullscreen = true;
  if (command_line.volume) options.choices.volume = *command_line.volume;
  options.remember = [&settings](pelun3::Choice choice, int value) {
    settings.Remember(choice, value);
  };
  // The internet ranking, when the player gave its address.
  const QUrl ranking =
      pelun3::ChosenRankingAddress(command_line.ranking, settings.RankingAddress());
  pelun3::RankingOffer* ranking_offer = nullptr;
  options.record_saved = [&ranking_offer] {
    if (ranking_offer != nullptr) ranking_offer->Offer();
  };
  pelun3::ApplySoundChoices(mixer, options.choices);
  if (command_line.replay) {
    return pelun3::WatchReplay(*command_line.replay, paths, mixer, std::move(options),
                               command_line.sound);
  }
  pelun3::TForm1 form(paths, mixer, std::move(options));
  if (!ranking.isEmpty() && !paths.RecordsFolder().empty()) {
    ranking_offer = new pelun3::RankingOffer(ranking, paths.Record("best.replay"), &form);
  }
  // Its box has told the player; the other copy keeps the records.
  if (form.game().session.another_copy_running) return 1;
  // Before start-up ended nothing could have changed, so a signal until here
  // ends the game at once; from here on it ends it as a close does.
  const auto ending_signals = pelun3::HandleEndingSignals(form.game());
  form.show();
  // The sound device and the pads, both SDL's, start once the first frame is
  // sent: no frame before the player's first press needs them, and SDL's
  // start (its library, a sound server's connection) would hold that frame
  // back. Only the copy that plays gets here, so a second copy shows the box
  // of the one already running and no other; a box about a missing device
  // comes over the window. A pad presses the window's buttons as the keyboard
  // does; an attached pad's focus frame shows from the frame after.
  std::unique_ptr<pelun3::Gamepad> pad;
  new pelun3::AfterFirstFrame(form, [&] {
    pelun3::StartSound(mixer, command_line.sound, &form);
    pad = std::make_unique<pelun3::Gamepad>(
        pelun3::Gamepad::Listener{[&form](pelun3::PadAction action) { form.OnPad(action); },
                                  [&form](bool attached) { form.SetPadAttached(attached); }});
  });
  QTimer::singleShot(0, &pelun3::GiveBackFreedHeap);
  return application.exec();
}
