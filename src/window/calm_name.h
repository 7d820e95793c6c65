// The accessible name of a label whose caption changes a hundred times a
// second: the score strip's last digit is the refresh's random term. The
// name follows the caption at once when more than its last character
// changes, and otherwise at most once a second, so assistive technology is
// told the score without a flood of name changes. A named label tells no
// change of its text by itself.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace pelun3 {

class CalmName {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds kQuiet{1};

  explicit CalmName(
      QWidget& widget, Clock clock = [] { return std::chrono::steady_clock::now(); });

  // The label's new caption.
  void Offer(const QString& caption);

 private:
  QWidget& widget_;
  Clock clock_;
  QString told_;
  std::optional<std::chrono::steady_clock::time_point> told_at_;
};

}  // namespace pelun3
