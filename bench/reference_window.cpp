// The yardsticks for the game's window: the least a Qt program of the same
// size does for the same job. A bare 454 x 348 window with one label whose
// twelve-line caption a 10 ms timer rewrites with the same text, as the
// status refresh does during a run. Two more modes add the least work the
// game's own rules ask for, to show the floor of the stack, painted as the
// game paints: at most once a frame of the display.
//   score    a second label whose last digit changes at every tick, as the
//            score's random term makes it during a run, shown at every frame;
//   flicker  a 273 x 200 area that turns black or a picture every 5 ms, as
//            the title flicker does, repainted at every frame.
// It reports its first paint and the CPU of one span, like the game's driver.
//
// Usage: pelun3_reference_window [SECONDS] [still|score|flicker]
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <string>

#include "process_probe.h"

namespace {

// The least a flickering picture area can do: two finished frames, shown in
// turn, each painting every pixel of the area.
class FlickerArea final : public QWidget {
 public:
  explicit FlickerArea(QWidget* parent)
      : QWidget(parent), black_(273, 200, QImage::Format_RGB32), picture_(273, 200, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(8, 8, 273, 200);
    black_.fill(Qt::black);
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) picture_.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    }
  }
  void Tick() { showing_picture_ = !showing_picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, showing_picture_ ? picture_ : black_);
  }

 private:
  QImage black_;
  QImage picture_;
  bool showing_picture_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pelun3::bench::PaintProbe probe;
  const std::string mode = argc > 2 ? argv[2] : "still";
  if (mode != "still" && mode != "score" && mode != "flicker") {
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

  QLabel score(&window);
  score.setTextFormat(Qt::PlainText);
  score.setGeometry(8, 216, 273, 20);
  int ticks = 0;
  if (mode == "score") {
    QObject::connect(&refresh, &QTimer::timeout, &score, [&] { ++ticks; });
  }

  FlickerArea* flicker_area = mode == "flicker" ? new FlickerArea(&window) : nullptr;
  QTimer flicker;
  flicker.setTimerType(Qt::PreciseTimer);
  if (flicker_area != nullptr) {
    QObject::connect(&flicker, &QTimer::timeout, flicker_area, &FlickerArea::Tick);
    flicker.start(5);
  }
  // One frame of the display, whole milliseconds rounded up; the bare window
  // has nothing to show at it.
  QTimer frame;
  frame.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frame, &QTimer::timeout, &window, [&] {
    if (mode == "score") score.setText(QStringLiteral("POINT:123%1点").arg(ticks % 10));
    if (flicker_area != nullptr) flicker_area->update();
  });
  if (mode != "still") {
    frame.start(static_cast<int>(std::ceil(1000.0 / QGuiApplication::primaryScreen()->refreshRate())));
  }
  refresh.start(10);
  window.show();

  pelun3::bench::WaitForFirstPaint(probe);
  pelun3::bench::ReportOverEventLoop(probe, mode, pelun3::bench::MeasuredSpan(argc, argv));
  return 0;
}
