/*
 * Stands in for the window in tests by turning presentation calls into entries of one ordered log,
 * while captions, control states, gauges, timers and the list are stored without an entry. The
 * query methods read that stored state back and use a default for a control or timer that was
 * never set. Boxes do not wait: they log their text, run `while_box_open` if it is set, and
 * return.
 */
#include "fake_screen.h"

#include "core/opening_window.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::testing {

namespace {
std::string ColourText(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
}  // namespace

// The calls made here reach this class's own overrides, as its members are already built.
// `missing_pictures` is still empty, so no picture can fail yet, and whatever gets logged stays
// until ClearLog.
FakeScreen::FakeScreen() { OpenTitleScreen(*this); }

void FakeScreen::ShowText(const std::string& text) { log.push_back("ShowText " + text); }
void FakeScreen::PlayWave(const std::string& file) { log.push_back("PlayWave " + file); }

void FakeScreen::LoadPicture(const std::string& file) {
  log.push_back("LoadPicture " + file);
  // The entry is logged before the throw, so a test can still see the attempt to load a missing
  // picture.
  if (missing_pictures.count(file) != 0) throw CannotOpenFileError(file);
}

void FakeScreen::SetPictureStretch(bool stretch) {
  picture_stretch = stretch;
  log.push_back(std::string("Stretch ") + (stretch ? "1" : "0"));
}

void FakeScreen::HoldWave(const std::string& file) { log.push_back("HoldWave " + file); }
void FakeScreen::PlacePanelsOverPicture() { log.push_back("PlacePanels"); }

void FakeScreen::LoadTitlePicture(const std::string& file) {
  log.push_back("LoadTitlePicture " + file);
  if (missing_pictures.count(file) != 0) throw CannotOpenFileError(file);
}

void FakeScreen::BlackOutPicture() { log.push_back("BlackOut"); }
void FakeScreen::DrawTitle(int32_t placement) {
  log.push_back("DrawTitle " + std::to_string(placement));
}

void FakeScreen::SetCaption(Control control, const std::string& text) { captions_[control] = text; }

std::string FakeScreen::Caption(Control control) const {
  const auto it = captions_.find(control);
  return it == captions_.end() ? std::string() : it->second;
}

void FakeScreen::SetMessageColour(Rgb colour) {
  message_colour = colour;
  log.push_back("Colour " + ColourText(colour));
}

void FakeScreen::SetEnabled(Control control, bool enabled) { enabled_[control] = enabled; }
bool FakeScreen::Enabled(Control control) const {
  const auto it = enabled_.find(control);
  // A control counts as enabled until SetEnabled says otherwise.
  return it == enabled_.end() || it->second;
}

void FakeScreen::SetVisible(Control control, bool visible) { visible_[control] = visible; }
bool FakeScreen::Visible(Control control) const {
  const auto it = visible_.find(control);
  return it == visible_.end() || it->second;
}

void FakeScreen::SetGauge(Control gauge, int32_t max, int32_t progress) {
  // The first use of a gauge creates it with the FakeGauge defaults, so values and colours can be
  // set in either order. The numbers are kept as given, without clamping.
  gauges[gauge].max = max;
  gauges[gauge].progress = progress;
}

void FakeScreen::SetGaugeColours(Control gauge, Rgb bar, Rgb background) {
  gauges[gauge].bar = bar;
  gauges[gauge].background = background;
}

void FakeScreen::SetTimer(Timer timer, bool on) { timers_[timer] = on; }
bool FakeScreen::TimerOn(Timer timer) const {
  const auto it = timers_.find(timer);
  // Unlike the enabled and visible states, a timer that was never set counts as off.
  return it != timers_.end() && it->second;
}

void FakeScreen::ListClear() {
  list_lines.clear();
  // The old position would otherwise outlive its line and point into the next list.
  list_selection = -1;
}
void FakeScreen::ListAppend(const std::string& line) { list_lines.push_back(line); }
int32_t FakeScreen::ListCount() const { return static_cast<int32_t>(list_lines.size()); }
int32_t FakeScreen::ListSelection() const { return list_selection; }
void FakeScreen::SetListSelection(int32_t position) { list_selection = position; }
std::string FakeScreen::ListLine(int32_t position) const {
  // Covers the -1 of no selection as well as positions past the end, which SetListSelection stores
  // unchecked. It must come before the cast, which would turn -1 into a huge index.
  if (position < 0 || position >= ListCount()) return {};
  return list_lines[static_cast<size_t>(position)];
}

bool FakeScreen::AskYesNo(const std::string& question) {
  log.push_back("AskYesNo " + question);
  // Runs before an answer is taken, so the callback can already find the question in the log and
  // can still change `answers`. With answers {false, true} the replies are No, Yes, and then Yes
  // every time.
  if (while_box_open) while_box_open();
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void FakeScreen::ShowMessage(const std::string& message) {
  log.push_back("ShowMessage " + message);
  if (while_box_open) while_box_open();
}

std::vector<std::string> FakeScreen::ShownTexts() const { return Logged("ShowText"); }

std::vector<std::string> FakeScreen::Logged(const std::string& kind) const {
  std::vector<std::string> out;
  // The blank stops a kind from matching a longer one that begins the same way. "PlayWave
  // teki.wav" yields "teki.wav" for the kind "PlayWave".
  const std::string prefix = kind + " ";
  for (const auto& entry : log) {
    // Entries without an argument, such as "BlackOut", give one empty string each, so the size of
    // the result still counts the calls.
    if (entry == kind)
      out.emplace_back();
    else if (entry.compare(0, prefix.size(), prefix) == 0)
      out.push_back(entry.substr(prefix.size()));
  }
  return out;
}

}  // namespace pelun3::testing
