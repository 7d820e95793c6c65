// The accessible name of a label whose caption changes a hundred times a
// second: the score strip shows the refresh's random term. The name follows
// the caption at most once a second, and when a press has ended, so that
// assistive technology is told the score without a flood of name changes.
// A named label tells no change of its text by itself.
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

  // The label's new caption; told if a second has passed since the last.
  void Offer(const QString& caption);
  // Tells the last caption offered, if it is not told yet.
  void Settle();

 private:
  void Tell(std::chrono::steady_clock::time_point now);

  QWidget& widget_;
  Clock clock_;
  QString offered_;
  QString told_;
  std::optional<std::chrono::steady_clock::time_point> told_at_;
};

}  // namespace pelun3
