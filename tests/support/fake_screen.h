// A recording fake of the window for rule tests. It keeps every caption,
// state, gauge and list line, and logs the presentation in order (sounds,
// pictures, colours, typed texts, boxes), so a test can say "the turn played
// teki.wav, loaded teki.bmp, set red, then typed this text". It opens from the
// window's own title-screen table, with only `re` usable and Timer3 on.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/screen.h"

namespace pelun3::testing {

struct FakeGauge {
  int32_t max = 100;
  int32_t progress = 30;
  Rgb bar;
  Rgb background;
};

class FakeScreen final : public Screen {
 public:
  FakeScreen();

  void ShowText(const std::string& text) override;
  void PlayWave(const std::string& file) override;
  void LoadPicture(const std::string& file) override;
  void SetPictureStretch(bool stretch) override;
  void HoldWave(const std::string& file) override;
  void PlacePanelsOverPicture() override;
  void LoadTitlePicture(const std::string& file) override;
  void BlackOutPicture() override;
  void DrawTitle(int32_t placement) override;
  void SetCaption(Control control, const std::string& text) override;
  std::string Caption(Control control) const override;
  void SetMessageColour(Rgb colour) override;
  void SetEnabled(Control control, bool enabled) override;
  bool Enabled(Control control) const override;
  void SetVisible(Control control, bool visible) override;
  bool Visible(Control control) const override;
  void SetGauge(Control gauge, int32_t max, int32_t progress) override;
  void SetGaugeColours(Control gauge, Rgb bar, Rgb background) override;
  void SetTimer(Timer timer, bool on) override;
  bool TimerOn(Timer timer) const override;
  void ListClear() override;
  void ListAppend(const std::string& line) override;
  int32_t ListCount() const override;
  int32_t ListSelection() const override;
  void SetListSelection(int32_t position) override;
  std::string ListLine(int32_t position) const override;
  bool AskYesNo(const std::string& question) override;
  void ShowMessage(const std::string& message) override;

  // The presentation log: "PlayWave teki.wav", "LoadPicture teki.bmp",
  // "Colour 255,0,0", "ShowText <bytes>", "AskYesNo <bytes>",
  // "ShowMessage <bytes>", "Stretch 1", "BlackOut", "DrawTitle 2",
  // "HoldWave 1.wav", "PlacePanels", "LoadTitlePicture title.bmp".
  std::vector<std::string> log;
  // Only the typed texts, in order.
  std::vector<std::string> ShownTexts() const;
  // Only the entries of the log that start with `kind` ("PlayWave", ...),
  // without the kind and its blank.
  std::vector<std::string> Logged(const std::string& kind) const;
  void ClearLog() { log.clear(); }

  // Pictures that fail to load, with the game's error for a missing file.
  std::set<std::string> missing_pictures;
  // Answers for AskYesNo, in order; Yes when none is left.
  std::deque<bool> answers;
  // Runs while a box is open, as the timers do behind a modal box.
  std::function<void()> while_box_open;

  Rgb message_colour{255, 255, 255};
  bool picture_stretch = false;
  std::map<Control, FakeGauge> gauges;
  std::vector<std::string> list_lines;
  int32_t list_selection = -1;

 private:
  std::map<Control, std::string> captions_;
  std::map<Control, bool> enabled_;
  std::map<Control, bool> visible_;
  std::map<Timer, bool> timers_;
};

}  // namespace pelun3::testing
