// TForm1's presentation services: the typed message display, the sounds, the
// scene pictures and the two frames of the title flicker.
#include <QLabel>

#include "core/typed_message.h"
#include "window/Unit1.h"
#include "window/game_label.h"
#include "window/picture_area.h"
#include "window/picture_file.h"
#include "window/qt_text.h"
#include "window/title_frames.h"

namespace pelun3 {

// The thread is held from the first step to the end of the pause, and no
// event is handled meanwhile: clicks wait in the queue and are handled
// afterwards in order, and timer ticks are not delivered. Each step is
// painted at its deadline; the repaint also paints whatever else is pending
// (a picture loaded just before), and nothing else.
//
// A tick's outcome begins with its first message: the refresh that found a
// death had changed nothing a player reads before it.
void TForm1::ShowText(const std::string& text) {
  if (!outcome_before_) outcome_before_ = ViewOf(game_.state);
  TypeMessage(game_.state, text, typing_clock_, [this](const std::string& shown) {
    SetCaption(Control::moji_l, shown);
    controls_.moji_l->repaint();
  });
  typed_messages_.push_back(text);
  controls_.moji_l->setAccessibleName(ToQt(text));
}

void TForm1::SetTypingClock(TypingClock clock) { typing_clock_ = std::move(clock); }

// Each call opens its file and queues it, so the sounds of successive
// commands follow one another whole; a file the mixer holds already is not
// read again, and the mixer keeps at most half a minute waiting. The wave given up from cur_wave is
// released only once its queued play has finished. A game that plays silent
// (no sound output, or muted) loads nothing and cur_wave stays as it was.
void TForm1::PlayWave(const std::string& file) {
  if (!mixer_.Audible()) return;
  try {
    const SoundMixer::WaveHandle wave = mixer_.OpenWave(game_.paths.Data(file));
    const SoundMixer::WaveHandle previous = cur_wave_;
    cur_wave_ = wave;
    if (previous != 0) mixer_.Release(previous);
    mixer_.Play(wave);
  } catch (const SoundError&) {
    // A sound that cannot be played is left out; the game goes on.
  }
}

void TForm1::LoadPicture(const std::string& file) {
  controls_.cg->SetPicture(LoadPictureFile(game_.paths.Picture(file)));
}

void TForm1::SetPictureStretch(bool stretch) { controls_.cg->SetStretch(stretch); }

// The flicker's frames are painted at the display's pace: a tick changes the
// picture at once, and the next frame of the display shows the picture that
// stands then.
void TForm1::BlackOutPicture() {
  // --no-flash: the title keeps its last frame and only shakes.
  if (!options_.title_flashing || !options_.choices.flashing) return;
  controls_.cg->FillBlack();
}

// Without a title picture (its load failed at start-up) the frame shows
// nothing new and the area stays black.
void TForm1::DrawTitle(int32_t placement) {
  const QImage& frame = title_frames_.Frame(placement);
  if (!frame.isNull()) controls_.cg->DrawFrame(frame);
}

}  // namespace pelun3
