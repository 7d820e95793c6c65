// A window that shows nothing: every presentation call returns at once, so a
// benchmark times the rules alone. It remembers only the timer switches,
// because the rules ask whether a run is in progress through Timer2.
#pragma once

#include <array>
#include <string>

#include "core/screen.h"

namespace pelun3::bench {

class NullScreen final : public Screen {
 public:
  void ShowText(const std::string&) override {}
  void PlayWave(const std::string&) override {}
  void LoadPicture(const std::string&) override {}
  void SetPictureStretch(bool) override {}
  void HoldWave(const std::string&) override {}
  void PlacePanelsOverPicture() override {}
  void LoadTitlePicture(const std::string&) override {}
  void BlackOutPicture() override {}
  void DrawTitle(int32_t) override {}
  void SetCaption(Control, const std::string&) override {}
  std::string Caption(Control) const override { return {}; }
  void SetMessageColour(Rgb) override {}
  void SetEnabled(Control, bool) override {}
  bool Enabled(Control) const override { return true; }
  void SetVisible(Control, bool) override {}
  bool Visible(Control) const override { return true; }
  void SetGauge(Control, int32_t, int32_t) override {}
  void SetGaugeColours(Control, Rgb, Rgb) override {}
  void SetTimer(Timer timer, bool on) override { timers_[static_cast<size_t>(timer)] = on; }
  bool TimerOn(Timer timer) const override { return timers_[static_cast<size_t>(timer)]; }
  void ListClear() override {}
  void ListAppend(const std::string&) override {}
  int32_t ListCount() const override { return 0; }
  int32_t ListSelection() const override { return -1; }
  void SetListSelection(int32_t) override {}
  std::string ListLine(int32_t) const override { return {}; }
  bool AskYesNo(const std::string&) override { return true; }
  void ShowMessage(const std::string&) override {}

 private:
  // Timer1, Timer2, Timer3; the window opens on the title with Timer3 on.
  std::array<bool, 3> timers_{false, false, true};
};

}  // namespace pelun3::bench
