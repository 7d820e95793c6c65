// The yardstick for the game's window: the least a Qt program of the same
// size does for the same job. A bare 454 x 348 window with one label whose
// twelve-line caption a 10 ms timer rewrites with the same text, as the
// status refresh does during a run: the floor of a run in progress, whose
// rules need a refresh every 10 ms and nothing more. A second mode is the
// floor of the title screen, whose rules need only the flicker's tick: the
// same window and label with a 5 ms timer that does nothing instead of the
// refresh (the title refreshes no caption):
//   still    the yardstick itself;
//   title    the window, the label and the 5 ms timer.
// It reports its first paint, the CPU, the frames and the wakeups of one span,
// like the game's driver.
//
// Usage: pelun3_reference_window [SECONDS] [still|title]
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "process_probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pelun3::bench::PaintProbe probe;
  const std::string mode = argc > 2 ? argv[2] : "still";
  if (mode != "still" && mode != "title") {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
  }

  QWidget window;
  window.setFixedSize(454, 348);
  QLabel label(&window);
  label.setTextFormat(Qt::PlainText);
  label.setGeometry(296, 8, 150, 200);
  const QString caption = QStringLiteral(
      "ﾕｱ･ｽﾃｰﾀｽ\nLV:1 exp:0/30\nHP:10/10\nMP:5/5\nSTR:3\nINT:3\nVIT:3\nADX:3\n\nGOLD:100G\n"
      "ITEM:0 レアITEM:0\n仲間:0人");
  label.setText(caption);
  QTimer refresh;
  refresh.setTimerType(Qt::PreciseTimer);
  QObject::connect(&refresh, &QTimer::timeout, &label, [&] { label.setText(caption); });
  if (mode == "still") refresh.start(10);

  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, &window, [] {});
  if (mode == "title") tick.start(5);
  window.show();

  pelun3::bench::WaitForFirstPaint(probe);
  pelun3::bench::ReportOverEventLoop(probe, mode, pelun3::bench::MeasuredSpan(argc, argv));
  return 0;
}
