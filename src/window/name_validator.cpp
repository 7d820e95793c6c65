/*
 * Answers only Acceptable or Invalid, never Intermediate, so each partly typed text must pass too.
 */
#include "window/name_validator.h"

#include "commands/record_name.h"
#include "window/qt_text.h"

namespace pelun3 {

QValidator::State NameValidator::validate(QString& input, int&) const {
  const auto bytes = FromQt(input);
  return bytes && IsRecordName(*bytes) ? Acceptable : Invalid;
}

}  // namespace pelun3
