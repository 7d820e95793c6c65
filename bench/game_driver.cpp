// The game's window as the comparison measures it: started the way the
// program entry starts it, left on the title screen for one span, then put
// into a run in progress by a click on `re` and left alone for another span.
// It reports its first paint, the screen's refresh rate, and the CPU and the
// frames painted of both spans (process_probe).
//
// Usage: pelun3_game_driver [SECONDS]
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/after_first_frame.h"
#include "app/process_tuning.h"
#include "app/sound_start.h"
#include "process_probe.h"
#include "sound/sound_mixer.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  pelun3::TuneProcessBeforeTheApplication();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pelun3"));
  pelun3::bench::PaintProbe probe;
  const std::chrono::milliseconds span = pelun3::bench::MeasuredSpan(argc, argv);

  // The sound device starts after the first frame, as the program entry
  // starts it; the pads, which the benchmark leaves out, with it.
  pelun3::SoundMixer mixer(pelun3::SoundMixer::Output::kNone);
  pelun3::TForm1 form(PELUN3_BENCH_GAME_DIR, mixer);
  form.show();
  new pelun3::AfterFirstFrame(form, [&mixer, &form] { pelun3::StartSound(mixer, true, &form); });
  QTimer::singleShot(0, &pelun3::GiveBackFreedHeap);
  pelun3::bench::WaitForFirstPaint(probe);
  pelun3::bench::ReportRefreshRate();

  pelun3::bench::ReportOverEventLoop(probe, "title", span);

  // The click returns once the new game has typed its message.
  form.findChild<QPushButton*>(QStringLiteral("re"))->click();
  if (!form.TimerOn(pelun3::Timer::Timer2)) {
    std::fprintf(stderr, "the click on re started no run\n");
    return 1;
  }
  pelun3::bench::ReportOverEventLoop(probe, "run", span);
  // The window is not closed: closing would write the achievements into the
  // game folder.
  return 0;
}
