// The rule of the name box: at most 10 bytes of Shift_JIS (five full-width
// characters), one line, and only characters Shift_JIS can hold, so a typed
// name always reaches the record whole.
#pragma once

#include <QValidator>
#include <cstddef>

namespace pelun3 {

inline constexpr std::size_t kNameBoxBytes = 10;

class NameValidator final : public QValidator {
 public:
  explicit NameValidator(QObject* parent) : QValidator(parent) {}
  // Anything else is refused outright, so the box keeps its previous text.
  State validate(QString& input, int& pos) const override;
};

}  // namespace pelun3
