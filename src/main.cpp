// The program entry: the application, the sound mixer, the window and the
// event loop until the window is closed.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "window/Unit1.h"
#include "window/message_boxes.h"
#include "window/sound_mixer.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pelun3"));
  // The task bar's picture of the game; without the file the window has none.
  QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + "/cg/pelun3.bmp"));

  std::unique_ptr<pelun3::SoundMixer> mixer;
  try {
    mixer = std::make_unique<pelun3::SoundMixer>();
  } catch (const pelun3::SoundError& error) {
    pelun3::ShowErrorBox(nullptr, QString::fromUtf8("サウンド出力を開けません: %1\n"
                                                    "音なしで遊ぶには SDL_AUDIODRIVER=dummy "
                                                    "を設定して起動してください。")
                                      .arg(QString::fromUtf8(error.what())));
    return 1;
  }

  pelun3::TForm1 form(QCoreApplication::applicationDirPath().toStdString(), *mixer);
  form.show();
  return application.exec();
}
