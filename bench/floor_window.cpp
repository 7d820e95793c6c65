// The floor of the stack for starting the game's window: the reference
// window plus only what the game's design rules in, with nothing of the game
// itself. The SDL2 output device is opened through the game's mixer before
// the window, as the program entry does, and the window's three faces each
// show a line, so that Qt loads the same three IPA fonts. Start-up and peak
// memory above this floor are the game's own.
//
// Usage: pelun3_floor_window [SECONDS]
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "process_probe.h"
#include "sound/sound_mixer.h"
#include "window/fonts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pelun3::bench::PaintProbe probe;
  const pelun3::SoundMixer mixer;
  pelun3::InstallFontSubstitutes();

  QWidget window;
  window.setFixedSize(454, 348);
  window.setFont(pelun3::GameFont(pelun3::Face::kPGothic, 12));
  QLabel status(&window);
  status.setTextFormat(Qt::PlainText);
  status.setGeometry(276, 0, 177, 201);
  status.setFont(pelun3::GameFont(pelun3::Face::kGothic, 16, pelun3::kBold));
  const QString caption = QStringLiteral(
      "ﾕｱ･ｽﾃｰﾀｽ\nLV:1 exp:0/30\nHP:10/10\nMP:5/5\nSTR:3\nINT:3\nVIT:3\nADX:3\n\nGOLD:100G\n"
      "ITEM:0 レアITEM:0\n仲間:0人");
  status.setText(caption);
  QLabel message(QStringLiteral("ペルン3の世界へようこそ!!"), &window);
  message.setGeometry(0, 204, 273, 101);
  message.setFont(pelun3::GameFont(pelun3::Face::kPMincho, 16));
  QLabel score(QStringLiteral("POINT:0点"), &window);
  score.setGeometry(0, 308, 273, 16);
  score.setFont(pelun3::GameFont(pelun3::Face::kPGothic, 16, pelun3::kBold));

  QTimer refresh;
  refresh.setTimerType(Qt::PreciseTimer);
  QObject::connect(&refresh, &QTimer::timeout, &status, [&] { status.setText(caption); });
  refresh.start(10);
  window.show();

  pelun3::bench::WaitForFirstPaint(probe);
  pelun3::bench::ReportOverEventLoop(probe, "floor", pelun3::bench::MeasuredSpan(argc, argv));
  return 0;
}
