#include "replay/replay_screen.h"

#include <chrono>

#include "core/typed_message.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::replay {

namespace {

uint32_t Bit(Control control) { return uint32_t{1} << static_cast<int>(control); }

// The typed display's counter moves as in the window, without the waits.
const TypingClock& InstantClock() {
  static const TypingClock clock{[] { return TypingClock::TimePoint{}; },
                                 [](TypingClock::TimePoint) {}};
  return clock;
}

}  // namespace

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

ReplayScreen::ReplayScreen(const ScreenSnapshot& start, GameState& state, PlayerPart& player)
    : shown_(start), state_(state), player_(player) {}

bool ReplayScreen::Usable(Control control) const {
  if (!Enabled(control) || !Visible(control)) return false;
  const std::optional<Control> panel = PanelOf(control);
  return !panel || (Enabled(*panel) && Visible(*panel));
}

void ReplayScreen::ShowText(const std::string& text) {
  TypeMessage(state_, text, InstantClock(), [](const std::string&) {});
}

void ReplayScreen::LoadPicture(const std::string& file) {
  if (player_.PictureFails()) throw GameError(Sjis("画像を読み込めませんでした: ") + file);
}

void ReplayScreen::SetCaption(Control control, const std::string& text) {
  shown_.captions[static_cast<size_t>(control)] = text;
}

std::string ReplayScreen::Caption(Control control) const {
  if (control == Control::entry_l) return player_.TypedText();
  return shown_.captions[static_cast<size_t>(control)];
}

void ReplayScreen::SetEnabled(Control control, bool enabled) {
  shown_.enabled = enabled ? shown_.enabled | Bit(control) : shown_.enabled & ~Bit(control);
}

bool ReplayScreen::Enabled(Control control) const { return (shown_.enabled & Bit(control)) != 0; }

void ReplayScreen::SetVisible(Control control, bool visible) {
  shown_.visible = visible ? shown_.visible | Bit(control) : shown_.visible & ~Bit(control);
}

bool ReplayScreen::Visible(Control control) const { return (shown_.visible & Bit(control)) != 0; }

void ReplayScreen::SetTimer(Timer timer, bool on) {
  shown_.timers[static_cast<size_t>(timer)] = on;
}

bool ReplayScreen::TimerOn(Timer timer) const { return shown_.timers[static_cast<size_t>(timer)]; }

int32_t ReplayScreen::ListCount() const { return static_cast<int32_t>(shown_.list_lines.size()); }

int32_t ReplayScreen::ListSelection() const { return player_.ListSelection(); }

std::string ReplayScreen::ListLine(int32_t position) const {
  if (position < 0 || position >= ListCount()) return {};
  return shown_.list_lines[static_cast<size_t>(position)];
}

bool ReplayScreen::AskYesNo(const std::string&) { return player_.Answer(); }

void ReplayScreen::ShowMessage(const std::string&) { player_.BoxClosed(); }

}  // namespace pelun3::replay
