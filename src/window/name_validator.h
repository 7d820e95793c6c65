// The name box's validator: the text as typed, converted to Shift_JIS, must
// be a name the record keeps whole. The rule itself is the core's
// (IsRecordName); the box only converts, and refuses what Shift_JIS cannot
// hold.
#pragma once

#include <QValidator>

namespace pelun3 {

class NameValidator final : public QValidator {
 public:
  explicit NameValidator(QObject* parent) : QValidator(parent) {}
  // Anything else is refused outright, so the box keeps its previous text.
  State validate(QString& input, int& pos) const override;
};

}  // namespace pelun3
