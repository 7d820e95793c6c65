// What a program under comparison reports about itself to the comparison
// (process_compare): the moment its first paint event arrives and the CPU it
// spends over a stretch of its event loop. Both the reference window and the
// game's driver report through here, so they are measured the same way.
#pragma once

#include <QObject>

#include <chrono>
#include <string>

namespace pelun3::bench {

// Watches every object of the application for the first QEvent::Paint and
// writes "first_paint <steady clock ns>" to stdout. The steady clock is the
// system-wide monotonic clock, so the parent can subtract its spawn time.
class FirstPaintProbe final : public QObject {
 public:
  FirstPaintProbe();
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool Painted() const { return painted_; }

 private:
  bool painted_ = false;
};

// Runs the event loop until the first paint has been seen.
void WaitForFirstPaint(const FirstPaintProbe& probe);

// Runs the event loop for `span` and writes "cpu <phase> <cpu s> <wall s>",
// the user and system time the process used meanwhile.
void ReportCpuOverEventLoop(const std::string& phase, std::chrono::milliseconds span);

// The span of each CPU measurement: argv[1] in seconds, 10 when absent.
std::chrono::milliseconds MeasuredSpan(int argc, char** argv);

}  // namespace pelun3::bench
