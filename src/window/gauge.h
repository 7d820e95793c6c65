// The window's gauges (hit points, magic points, score): a flat bar on a
// background, filled in proportion to progress over 0..max, without text or
// border. To assistive technology a gauge is a progress bar named after what
// it measures, whose value text reads "HP 2/12"; a new value is told once.
#pragma once

#include <QColor>
#include <QWidget>
#include <chrono>
#include <cstdint>

namespace pelun3 {

class Gauge final : public QWidget {
 public:
  // Which new values are told to assistive technology: every one, or at
  // most one a second (the score gauge takes a new value at every refresh,
  // a hundred times a second, from the score's random term).
  enum class Reports { kEveryValue, kCalmly };

  explicit Gauge(QWidget* parent, Reports reports = Reports::kEveryValue);

  void SetRange(int32_t max, int32_t progress);
  void SetColours(QColor bar, QColor background);
  // The screen pixels of one design pixel: at a zoom the bar moves in
  // whole design pixels, as it does at zoom 1.
  void SetScale(int scale);

  int32_t Max() const { return max_; }
  int32_t Progress() const { return progress_; }
  QColor BarColour() const { return bar_; }
  QColor BackgroundColour() const { return background_; }
  // Design pixels of the bar: progress clipped to 0..max, an empty bar for
  // max <= 0.
  int FilledWidth() const;
  // The accessible name, the progress and the maximum: "HP 2/12".
  QString ValueText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Reports reports_;
  std::chrono::steady_clock::time_point reported_at_{};
  int scale_ = 1;
  int32_t max_ = 100;
  int32_t progress_ = 0;
  QColor bar_ = Qt::black;
  QColor background_ = Qt::white;
};

}  // namespace pelun3
