#include "app/process_tuning.h"

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

namespace pelun3 {
namespace {

void SetUnlessThePlayerDid(const char* variable) {
  if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, QByteArrayLiteral("1"));
}

}  // namespace

void TuneProcessBeforeTheApplication() {
  SetUnlessThePlayerDid("QT_NO_GLIB");
  SetUnlessThePlayerDid("QT_XCB_NO_MITSHM");
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void GiveBackFreedHeap() { malloc_trim(0); }

}  // namespace pelun3
