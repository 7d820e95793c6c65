/*
 * Plays a stored replay in the game's window. The file is read and checked before the window
 * exists: each failure on the way shows a box and returns 1, and only a replay found valid is
 * decoded and handed to ReplayWatch. Sound and playback start from AfterFirstFrame's callback, and
 * the result is then the event loop's.
 */
#include "app/watch_replay.h"

#include <QApplication>
#include <cerrno>
#include <cstring>
#include <optional>

#include "app/after_first_frame.h"
#include "app/sound_start.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "state/file_reading.h"
#include "state/game_error.h"
#include "state/sjis.h"
#include "window/message_boxes.h"
#include "window/qt_text.h"
#include "window/replay_watch.h"

namespace pelun3 {

namespace {

void Refuse(const std::string& reason) {
  ShowErrorBox(nullptr, ToQt(Sjis("このリプレイは再生できないよ。")) + QStringLiteral("\n") +
                            QString::fromStdString(reason));
}

}  // namespace

int WatchReplay(const std::filesystem::path& file, GamePaths paths, SoundMixer& mixer,
                WindowOptions options, bool sound) {
  const FileContent content = ReadRegularFile(file, replay::kMaxReplayBytes);
  if (!content.bytes) {
    Refuse(
        file.string() + ": " +
        (content.error == EFBIG ? "larger than any replay (1 MiB)" : std::strerror(content.error)));
    return 1;
  }
  replay::ReplayTables tables;
  try {
    // Only the folder of item.dat is used; paths must be asked before it is moved into the form.
    tables = replay::TablesFromFolder(paths.Data("item.dat").parent_path());
  } catch (const GameError& error) {
    ShowErrorBox(nullptr, ToQt(error.Text()));
    return 1;
  }
  const replay::CheckResult verdict = replay::CheckReplay(*content.bytes, tables);
  if (!verdict.valid) {
    Refuse(verdict.reason);
    return 1;
  }
  const replay::Replay watched = replay::DecodeReplay(*content.bytes);

  options.watching = true;
  TForm1 form(std::move(paths), mixer, std::move(options));
  auto* watch = new ReplayWatch(form, watched, tables.tables);
  form.show();
  // The callback holds this function's locals by reference; they stay alive while exec() runs
  // below.
  new AfterFirstFrame(form, [&] {
    StartSound(mixer, sound, &form);
    watch->Start();
  });
  return QApplication::exec();
}

}  // namespace pelun3
