#include "window/internal_fault.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "window/message_boxes.h"

namespace pelun3 {

void ReportInternalFault(QWidget* parent, const std::string& handler, const std::string& what) {
  std::fprintf(stderr, "pelun3: internal fault in %s: %s\n", handler.c_str(), what.c_str());
  std::fflush(stderr);
#ifdef PELUN3_FATAL_FAULTS
  (void)parent;
  std::abort();
#else
  ShowErrorBox(parent, QString::fromUtf8("内部エラーが起きました (%1: %2)。")
                           .arg(QString::fromStdString(handler), QString::fromStdString(what)));
#endif
}

}  // namespace pelun3
