/*
 * Process-wide adjustments to Qt's X11 plugin and glibc's heap; the environment variable must be
 * set before the QApplication exists.
 */
#include "window/process_tuning.h"

#include <malloc.h>

#include <QByteArray>
#include <QtGlobal>

namespace pelun3 {

void AvoidXServerRoundTrips() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

void MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

void GiveBackFreedHeap() { malloc_trim(0); }

}  // namespace pelun3
