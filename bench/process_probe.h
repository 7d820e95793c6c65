// What a program under comparison reports about itself to the comparison
// (process_compare): the moment its first paint event arrives, and the CPU it
// spends and the frames it paints over a stretch of its event loop. Both the
// reference window and the game's driver report through here, so they are
// measured the same way.
#pragma once

#include <QObject>
#include <chrono>
#include <string>

namespace pelun3::bench {

// Watches every event of the application. It writes "first_paint <steady
// clock ns>" to stdout when the first QEvent::Paint arrives (the steady clock
// is the system-wide monotonic clock, so the parent can subtract its spawn
// time), and "first_frame <steady clock ns>" once that paint pass has ended
// and its frame has gone to the X server: what a program does inside its
// first paint (the first use of a font, say) counts in the second and not in
// the first. It counts the frames painted: one paint pass of the window
// sends its widgets their paint events one after another with no other event
// in between, so a paint event that follows any other event starts a frame.
class PaintProbe final : public QObject {
 public:
  PaintProbe();
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool Painted() const { return first_frame_sent_; }
  int64_t Frames() const { return frames_; }

 private:
  int64_t frames_ = 0;
  bool last_was_paint_ = false;
  bool first_frame_sent_ = false;
};

// Runs the event loop until the first frame has been painted and sent.
void WaitForFirstPaint(const PaintProbe& probe);

// Runs the event loop for `span` and writes "cpu <phase> <cpu s> <wall s>",
// the user and system time the process used meanwhile, "frames <phase>
// <frames> <wall s>" with the frames painted meanwhile, and for each thread
// "wakeups <phase> <thread name> <count> <wall s>", the times it went to sleep
// and was woken again (its voluntary context switches), "threadcpu <phase>
// <thread name> <cpu s> <wall s>", and "xserver <phase> <cpu s> <wall s>",
// the CPU of the X server meanwhile (PELUN3_BENCH_X_SERVER; 0 without it).
void ReportOverEventLoop(const PaintProbe& probe, const std::string& phase,
                         std::chrono::milliseconds span);

// Writes "refresh <Hz>", the refresh rate of the primary screen as Qt
// reports it.
void ReportRefreshRate();

// The span of each CPU measurement: argv[1] in seconds, 10 when absent.
std::chrono::milliseconds MeasuredSpan(int argc, char** argv);

}  // namespace pelun3::bench
