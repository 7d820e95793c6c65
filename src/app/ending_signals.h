// The signals with which a desktop ends a session (TERM at logout or
// shutdown, HUP when the terminal closes, INT and QUIT from its keys), taken
// into the event loop the way Qt asks: the handler only writes the signal's
// number into a pipe, and a socket notifier on the pipe's other end reacts
// in the loop, between two handlers or inside a modal box, never in the
// middle of a save.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/game.h"

class QSocketNotifier;

namespace pelun3 {

// The one owner of the signal handlers and their pipe; one for the process.
class EndingSignals final : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers. Throws IoError when the pipe or a handler cannot
  // be made; the signals then keep their default action.
  EndingSignals();
  // Gives the signals their default action back.
  ~EndingSignals() override;

 signals:
  void Received(int signal_number);

 private:
  void ReadPipe();
  QSocketNotifier* notifier_ = nullptr;
};

// What a signal does to the game: the close's write of the achievements,
// then `end` with the shell's status for a death by that signal (128 + its
// number). A failed write is told on stderr, since nobody is left to answer
// a box. The first signal is acted on; the others while it ends are not.
class EndSessionOnSignals final : public QObject {
 public:
  using End = std::function<void(int exit_status)>;
  // `end` leaves the event loop (and every modal box's loop within it)
  // unless a test gives its own.
  EndSessionOnSignals(Game& game, End end = nullptr);

 private:
  Game& game_;
  End end_;
  EndingSignals signals_;
  bool ending_ = false;
};

// The two signals a write can raise are ignored, so that the write fails with
// its error number and the game goes on: SIGPIPE when stderr is a pipe that
// nobody reads any more (after `| head`, a launcher's log that went away, a
// restarted journal), SIGXFSZ when a save crosses a file-size limit (`ulimit
// -f`), whose EFBIG the save shows as I/O error 27. The first thing the
// program does, before it can write anything.
void IgnoreSignalsOfFailedWrites();

// The program's hold on the signals, or nothing (told on stderr) when they
// cannot be handled.
std::unique_ptr<EndSessionOnSignals> HandleEndingSignals(Game& game);

}  // namespace pelun3
