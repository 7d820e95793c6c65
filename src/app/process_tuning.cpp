/*
 * Prepares the process itself: fills closed standard streams, sets Qt's environment switches and
 * malloc's threshold, and trims the heap.
 */
#include "app/process_tuning.h"

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace pelun3 {
namespace {

void SetUnlessThePlayerDid(const char* variable) {
  if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, QByteArrayLiteral("1"));
}

}  // namespace

void OpenClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the closed stream's, the lower ones being open.
    const int opened = ::open("/dev/null", O_RDWR);
    // The number differs from the stream's if a lower one was free after all; the spare descriptor
    // is closed so none leaks.
    if (opened != stream && opened >= 0) ::close(opened);
  }
}

void TuneProcessBeforeTheApplication() {
  SetUnlessThePlayerDid("QT_NO_GLIB");
  SetUnlessThePlayerDid("QT_XCB_NO_MITSHM");
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void GiveBackFreedHeap() { malloc_trim(0); }

}  // namespace pelun3
