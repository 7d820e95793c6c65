#include "replay/recorded_screen.h"

#include "state/game_error.h"

namespace pelun3::replay {

void RecordedScreen::LoadPicture(const std::string& file) {
  try {
    window_.LoadPicture(file);
  } catch (const GameError&) {
    recorder_.PictureLoaded(false);
    throw;
  }
  recorder_.PictureLoaded(true);
}

// Only the name box's text comes from the player; every other caption is
// what the rules set.
std::string RecordedScreen::Caption(Control control) const {
  std::string caption = window_.Caption(control);
  if (control == Control::entry_l) recorder_.TypedTextRead(caption);
  return caption;
}

int32_t RecordedScreen::ListSelection() const {
  const int32_t position = window_.ListSelection();
  recorder_.ListSelectionRead(position);
  return position;
}

bool RecordedScreen::AskYesNo(const std::string& question) {
  const bool yes = window_.AskYesNo(question);
  recorder_.Answered(yes);
  return yes;
}

void RecordedScreen::ShowMessage(const std::string& message) {
  window_.ShowMessage(message);
  recorder_.BoxClosed();
}

}  // namespace pelun3::replay
