// TForm1 as the player sets it up: the zoom, the full screen, mute and
// volume, from the keys and the pad alike, each remembered as it changes.
// Nothing of the game changes with them.
#include <QPushButton>
#include <algorithm>

#include "input/pad_navigation.h"
#include "input/play_keys.h"
#include "state/sjis.h"
#include "window/Unit1.h"
#include "window/announcer.h"
#include "window/list_box.h"
#include "window/qt_text.h"
#include "window/screen_mode.h"

namespace pelun3 {

namespace {

constexpr int kVolumeStep = 10;

}  // namespace

void ApplySoundChoices(SoundMixer& mixer, const PlaySettings& choices) {
  mixer.SetMuted(choices.muted);
  mixer.SetVolume(choices.volume);
}

// ToggleMute and StepVolume change the mixer and not options_, so those two values are read from
// the mixer; zoom and full screen are kept current in options_.
PlaySettings TForm1::Choices() const {
  PlaySettings choices = options_.choices;
  choices.muted = mixer_.Muted();
  choices.volume = mixer_.Volume();
  return choices;
}

void TForm1::BindChoices() {
  screen_mode_ = new ScreenMode(*this, controls_);
  screen_mode_->SetZoom(options_.choices.zoom);
  screen_mode_->SetFullScreen(options_.choices.fullscreen);
  PadTargets pad_targets{controls_.re, [this]() -> QListWidget* { return controls_.list; },
                         [this](int row) { controls_.list->PickLine(row); }};
  pad_ = std::make_unique<PadNavigation>(*this, std::move(pad_targets),
                                         [this] { return screen_mode_->GameRect(); });
  BindPlayKeys(*this, kMaxZoom,
               {[this](int zoom) { ChooseZoom(zoom); }, [this] { ToggleFullScreen(); },
                [this] { ToggleMute(); }, [this](int steps) { StepVolume(steps); },
                [this] { RepeatLastOutcome(); }, [this] { ToggleFlashing(); }});
}

void TForm1::OnPad(PadAction action) { pad_->Act(action); }

void TForm1::SetPadAttached(bool attached) { pad_->SetAttached(attached); }

void TForm1::Remember(Choice choice, int value) {
  // An empty std::function throws when called, and remember is empty by default.
  if (options_.remember) options_.remember(choice, value);
}

void TForm1::ChooseZoom(int zoom) {
  zoom = std::clamp(zoom, 1, kMaxZoom);
  // A step at which the window would stand off its screen is not offered.
  if (zoom == options_.choices.zoom || zoom > screen_mode_->LargestZoom()) return;
  options_.choices.zoom = zoom;
  screen_mode_->SetZoom(zoom);
  Remember(Choice::kZoom, zoom);
}

void TForm1::ToggleFullScreen() {
  options_.choices.fullscreen = !options_.choices.fullscreen;
  screen_mode_->SetFullScreen(options_.choices.fullscreen);
  Remember(Choice::kFullscreen, options_.choices.fullscreen);
}

void TForm1::ToggleMute() {
  mixer_.SetMuted(!mixer_.Muted());
  Remember(Choice::kMuted, mixer_.Muted());
}

void TForm1::StepVolume(int steps) {
  // steps may be negative. From 95, one step up gives 105, clamped to 100; a further step changes
  // nothing and returns below.
  const int volume = std::clamp(mixer_.Volume() + steps * kVolumeStep, 0, 100);
  if (volume == mixer_.Volume()) return;
  mixer_.SetVolume(volume);
  Remember(Choice::kVolume, volume);
}

// The flicker runs on the title screen only; a start with --no-flash keeps
// the title still whatever is pressed.
void TForm1::ToggleFlashing() {
  if (!TimerOn(Timer::Timer3)) return;
  if (!options_.title_flashing) {
    announcer_->Announce(ToQt(Sjis("--no-flash で起動したので点滅しません")),
                         Announcer::Urgency::kPolite);
    return;
  }
  options_.choices.flashing = !options_.choices.flashing;
  Remember(Choice::kFlashing, options_.choices.flashing);
  announcer_->Announce(
      ToQt(Sjis(options_.choices.flashing ? "タイトルの点滅あり" : "タイトルの点滅なし")),
      Announcer::Urgency::kPolite);
}

}  // namespace pelun3
