#include "app/ending_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "core/form_lifecycle.h"
#include "core/typed_message.h"
#include "state/game_error.h"
#include "window/qt_text.h"

namespace pelun3 {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The pipe's ends, shared with the handler: [0] is read in the loop, [1]
// written by the handler.
int pipe_ends[2] = {-1, -1};

// Only what is safe in a signal handler: one write that never blocks, with
// errno kept for the code it interrupted. A full pipe already holds a
// signal to act on.
void WriteSignalNumber(int signal_number) {
  // A message being typed holds the thread; it shows the rest at once, so
  // the loop gets to the pipe within one step.
  HurryTyping(true);
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &byte, 1);
  errno = saved_errno;
}

void SetAction(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (::sigaction(signal_number, &action, nullptr) != 0) throw IoError(errno);
}

void ClosePipe() {
  for (int& end : pipe_ends) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace

EndingSignals::EndingSignals() {
  if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) throw IoError(errno);
  try {
    for (int signal_number : kEndingSignals) SetAction(signal_number, WriteSignalNumber);
  } catch (const GameError&) {
    for (int signal_number : kEndingSignals) ::signal(signal_number, SIG_DFL);
    ClosePipe();
    throw;
  }
  notifier_ = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::ReadPipe);
}

EndingSignals::~EndingSignals() {
  for (int signal_number : kEndingSignals) ::signal(signal_number, SIG_DFL);
  HurryTyping(false);
  delete notifier_;
  ClosePipe();
}

void EndingSignals::ReadPipe() {
  unsigned char byte = 0;
  while (::read(pipe_ends[0], &byte, 1) == 1) emit Received(byte);
}

EndSessionOnSignals::EndSessionOnSignals(Game& game, End end) : game_(game), end_(std::move(end)) {
  if (!end_) end_ = [](int exit_status) { QCoreApplication::exit(exit_status); };
  connect(&signals_, &EndingSignals::Received, this, [this](int signal_number) {
    if (ending_) return;
    ending_ = true;
    try {
      SaveAchievementsAtEnd(game_);
    } catch (const GameError& error) {
      std::fprintf(stderr, "pelun3: ex.dat: %s\n", ToQt(error.Text()).toLocal8Bit().constData());
    }
    end_(128 + signal_number);
  });
}

void IgnoreSignalsOfFailedWrites() {
  for (const int signal_number : {SIGPIPE, SIGXFSZ}) ::signal(signal_number, SIG_IGN);
}

std::unique_ptr<EndSessionOnSignals> HandleEndingSignals(Game& game) {
  try {
    return std::make_unique<EndSessionOnSignals>(game);
  } catch (const GameError& error) {
    std::fprintf(stderr, "pelun3: the signals that end a session cannot be handled: %s\n",
                 ToQt(error.Text()).toLocal8Bit().constData());
    return nullptr;
  }
}

}  // namespace pelun3
