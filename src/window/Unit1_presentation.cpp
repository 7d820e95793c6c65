// TForm1's presentation services: the typed message display, the sounds, the
// scene pictures and the two frames of the title flicker.
#include <QLabel>
#include <chrono>
#include <thread>

#include "state/wrapping.h"
#include "window/Unit1.h"
#include "window/picture_area.h"
#include "window/picture_file.h"
#include "window/title_frames.h"
#include "window/typing_schedule.h"

namespace pelun3 {

// The thread is held from the first step to the end of the pause, and no
// event is handled meanwhile: clicks wait in the queue and are handled
// afterwards in order, and timer ticks are not delivered. Each step is
// painted at once; repaint() also paints whatever else is pending (a picture
// loaded just before), and nothing else.
void TForm1::ShowText(const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  const size_t steps = TypingStepCount(text.size());
  for (size_t step = 0; step < steps; ++step) {
    std::this_thread::sleep_until(start + TypingStepDue(step));
    SetCaption(Control::moji_l, text.substr(0, TypedPrefixLength(text.size(), step)));
    game_.state.type_pos = wrap::Add(game_.state.type_pos, 1);
    controls_.moji_l->repaint();
  }
  game_.state.type_pos = 0;
  std::this_thread::sleep_until(start + TypingEnd(text.size()));
}

// Each call loads its file afresh and queues it, so the sounds of successive
// commands follow one another whole. The wave given up from cur_wave is
// released only once its queued play has finished.
void TForm1::PlayWave(const std::string& file) {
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

void TForm1::BlackOutPicture() {
  // --no-flash: the title keeps its last frame and only shakes.
  if (!options_.title_flashing) return;

  controls_.cg->FillBlack();
  controls_.cg->repaint();
}

// Without a title picture (its load failed at start-up) the frame shows
// nothing new and the area stays black.
void TForm1::DrawTitle(int32_t placement) {
  const QImage& frame = title_frames_.Frame(placement);
  if (!frame.isNull()) controls_.cg->DrawScaled(frame, frame.rect());
  controls_.cg->repaint();
}

}  // namespace pelun3
