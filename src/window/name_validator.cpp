#include "window/name_validator.h"

#include "window/qt_text.h"

namespace pelun3 {

QValidator::State NameValidator::validate(QString& input, int&) const {
  for (const QChar c : input) {
    if (c.category() == QChar::Other_Control) return Invalid;
  }
  const auto bytes = FromQt(input);
  return bytes && bytes->size() <= kNameBoxBytes ? Acceptable : Invalid;
}

}  // namespace pelun3
