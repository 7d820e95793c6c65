/*
 * Stands in for the window while a log is played. Setters store captions, bits, timers and list
 * lines in the kept snapshot, and the getters and the usability test read them back from there.
 * What the player once supplied is asked of the player part instead, which uses up log entries, so
 * the rules must make these reads in the recorded order. When a second screen is given, display
 * calls are passed on to it as well, but its answers are never read.
 */
#include "replay/replay_screen.h"

#include <chrono>

#include "core/typed_message.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::replay {

namespace {

// The enabled and visible masks have 32 bits, so a control's number must stay below 32.
uint32_t Bit(Control control) { return uint32_t{1} << static_cast<int>(control); }

// The typed display's counter moves as in the window, without the waits.
const TypingClock& InstantClock() {
  // Time stands at one fixed point and waiting does nothing, so a message is typed out at once.
  static const TypingClock clock{[] { return TypingClock::TimePoint{}; },
                                 [](TypingClock::TimePoint) {}};
  return clock;
}

}  // namespace

// Button2, for example, lies in entry_box, so hiding entry_box makes it unreachable though its own
// bits stay set.
std::optional<Control> PanelOf(Control control) {
  switch (control) {
    case Control::entry_l:
    case Control::Button2:
    case Control::Button3:
      return Control::entry_box;
    case Control::list:
    case Control::about_l:
    case Control::ok_b:
    case Control::Button1:
      return Control::listbox;
    default:
      return std::nullopt;
  }
}

// The snapshot is copied, since play changes it. The state, the player and the watching screen are
// only referred to and must outlive this object.
ReplayScreen::ReplayScreen(const ScreenSnapshot& start, GameState& state, PlayerPart& player,
                           Screen* shown)
    : kept_(start), state_(state), player_(player), shown_(shown) {}

void ReplayScreen::ShowStart() {
  if (shown_ == nullptr) return;
  for (int c = 0; c < kControlCount; ++c) {
    const auto control = static_cast<Control>(c);
    // The snapshot never keeps the name box's text, so there is nothing to show for it.
    if (control != Control::entry_l) {
      shown_->SetCaption(control, kept_.captions[static_cast<size_t>(c)]);
    }
    shown_->SetEnabled(control, Enabled(control));
    shown_->SetVisible(control, Visible(control));
  }
  // Lines are only ever appended, so the watching window's old list has to go first.
  shown_->ListClear();
  for (const std::string& line : kept_.list_lines) shown_->ListAppend(line);
}

bool ReplayScreen::Usable(Control control) const {
  if (!Enabled(control) || !Visible(control)) return false;
  const std::optional<Control> panel = PanelOf(control);
  // A control outside any panel needs only its own two bits.
  return !panel || (Enabled(*panel) && Visible(*panel));
}

void ReplayScreen::ShowText(const std::string& text) {
  // This runs whether or not anyone watches, because typing the message works on the game state
  // that later rules go on from.
  TypeMessage(state_, text, InstantClock(), [](const std::string&) {});
  if (shown_ != nullptr) shown_->ShowText(text);
}

void ReplayScreen::PlayWave(const std::string& file) {
  if (shown_ != nullptr) shown_->PlayWave(file);
}

// A picture fails as it failed in the run; one that loaded then is shown
// now if it still can be.
void ReplayScreen::LoadPicture(const std::string& file) {
  // The log is asked before the check for a watching screen, as each call also counts a picture
  // that loaded. Skipping it when unwatched would put later failures at the wrong picture.
  if (player_.PictureFails()) throw GameError(Sjis("画像を読み込めませんでした: ") + file);
  if (shown_ == nullptr) return;
  try {
    shown_->LoadPicture(file);
  } catch (const GameError&) {
  }
}

void ReplayScreen::SetPictureStretch(bool stretch) {
  if (shown_ != nullptr) shown_->SetPictureStretch(stretch);
}

void ReplayScreen::BlackOutPicture() {
  if (shown_ != nullptr) shown_->BlackOutPicture();
}

void ReplayScreen::DrawTitle(int32_t placement) {
  if (shown_ != nullptr) shown_->DrawTitle(placement);
}

void ReplayScreen::SetCaption(Control control, const std::string& text) {
  // Text set for entry_l is stored too, but reading that control goes to the log instead.
  kept_.captions[static_cast<size_t>(control)] = text;
  if (shown_ != nullptr) shown_->SetCaption(control, text);
}

// The name comes from the log; the watching window shows it typed.
std::string ReplayScreen::Caption(Control control) const {
  if (control != Control::entry_l) return kept_.captions[static_cast<size_t>(control)];
  // Each read takes one entry from the log, so a second call is a second read and not a repeat of
  // the first.
  std::string typed = player_.TypedText();
  if (shown_ != nullptr) shown_->SetCaption(Control::entry_l, typed);
  return typed;
}

void ReplayScreen::SetMessageColour(Rgb colour) {
  if (shown_ != nullptr) shown_->SetMessageColour(colour);
}

void ReplayScreen::SetEnabled(Control control, bool enabled) {
  // For control number 3 the mask is 8: enabling ors it in, disabling clears that bit alone.
  kept_.enabled = enabled ? kept_.enabled | Bit(control) : kept_.enabled & ~Bit(control);
  if (shown_ != nullptr) shown_->SetEnabled(control, enabled);
}

bool ReplayScreen::Enabled(Control control) const { return (kept_.enabled & Bit(control)) != 0; }

void ReplayScreen::SetVisible(Control control, bool visible) {
  kept_.visible = visible ? kept_.visible | Bit(control) : kept_.visible & ~Bit(control);
  if (shown_ != nullptr) shown_->SetVisible(control, visible);
}

void ReplayScreen::SetGauge(Control gauge, int32_t max, int32_t progress) {
  if (shown_ != nullptr) shown_->SetGauge(gauge, max, progress);
}

void ReplayScreen::SetGaugeColours(Control gauge, Rgb bar, Rgb background) {
  if (shown_ != nullptr) shown_->SetGaugeColours(gauge, bar, background);
}

bool ReplayScreen::Visible(Control control) const { return (kept_.visible & Bit(control)) != 0; }

// Timers are kept but not passed on. Playback checks them before it runs a logged tick and refuses
// a tick whose timer is off.
void ReplayScreen::SetTimer(Timer timer, bool on) { kept_.timers[static_cast<size_t>(timer)] = on; }

bool ReplayScreen::TimerOn(Timer timer) const { return kept_.timers[static_cast<size_t>(timer)]; }

void ReplayScreen::ListClear() {
  kept_.list_lines.clear();
  if (shown_ != nullptr) shown_->ListClear();
}

void ReplayScreen::ListAppend(const std::string& line) {
  kept_.list_lines.push_back(line);
  if (shown_ != nullptr) shown_->ListAppend(line);
}

void ReplayScreen::SetListSelection(int32_t position) {
  // Nothing is kept here, since the selection the rules read back comes from the log.
  if (shown_ != nullptr) shown_->SetListSelection(position);
}

int32_t ReplayScreen::ListCount() const { return static_cast<int32_t>(kept_.list_lines.size()); }

// The line chosen comes from the log; the watching window shows it chosen.
int32_t ReplayScreen::ListSelection() const {
  const int32_t position = player_.ListSelection();
  if (shown_ != nullptr) shown_->SetListSelection(position);
  return position;
}

std::string ReplayScreen::ListLine(int32_t position) const {
  // A selection of -1, meaning no line, ends here as an empty string.
  if (position < 0 || position >= ListCount()) return {};
  return kept_.list_lines[static_cast<size_t>(position)];
}

// Ticks logged behind the box run inside this call, so the game state may have changed by the time
// the answer returns.
bool ReplayScreen::AskYesNo(const std::string&) { return player_.Answer(); }

void ReplayScreen::ShowMessage(const std::string&) { player_.BoxClosed(); }

}  // namespace pelun3::replay
