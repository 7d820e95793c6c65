/*
 * Writes a fault to stderr, then either aborts or shows an error box, as one process-wide flag
 * says.
 */
#include "window/internal_fault.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "window/message_boxes.h"

namespace pelun3 {

namespace {

#ifdef PELUN3_FATAL_FAULTS
bool faults_are_fatal = true;
#else
bool faults_are_fatal = false;
#endif

}  // namespace

void SetInternalFaultsFatal(bool fatal) { faults_are_fatal = fatal; }

void ReportInternalFault(QWidget* parent, const std::string& handler, const std::string& what) {
  std::fprintf(stderr, "pelun3: internal fault in %s: %s\n", handler.c_str(), what.c_str());
  // Flushed before the abort, which need not write out buffered output.
  std::fflush(stderr);
  if (faults_are_fatal) std::abort();
  // Both values go into one arg call, so a %2 inside the handler's name is not replaced.
  ShowErrorBox(parent, QString::fromUtf8("内部エラーが起きました (%1: %2)。")
                           .arg(QString::fromStdString(handler), QString::fromStdString(what)));
}

}  // namespace pelun3
