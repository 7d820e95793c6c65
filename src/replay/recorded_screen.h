// The window as the rules see it while a run is recorded: every call goes to
// the window itself, and the answers the rules read back from the player
// (a box's answer, the list line chosen, the name typed, a picture that
// would not load) are told to the recorder on their way back.
#pragma once

#include "core/screen.h"
#include "replay/run_recorder.h"

namespace pelun3::replay {

class RecordedScreen final : public Screen {
 public:
  RecordedScreen(Screen& window, RunRecorder& recorder) : window_(window), recorder_(recorder) {}

  void ShowText(const std::string& text) override { window_.ShowText(text); }
  void PlayWave(const std::string& file) override { window_.PlayWave(file); }
  void LoadPicture(const std::string& file) override;
  void SetPictureStretch(bool stretch) override { window_.SetPictureStretch(stretch); }
  void HoldWave(const std::string& file) override { window_.HoldWave(file); }
  void PlacePanelsOverPicture() override { window_.PlacePanelsOverPicture(); }
  void LoadTitlePicture(const std::string& file) override { window_.LoadTitlePicture(file); }
  void BlackOutPicture() override { window_.BlackOutPicture(); }
  void DrawTitle(int32_t placement) override { window_.DrawTitle(placement); }
  void SetCaption(Control control, const std::string& text) override {
    window_.SetCaption(control, text);
  }
  std::string Caption(Control control) const override;
  void SetMessageColour(Rgb colour) override { window_.SetMessageColour(colour); }
  void SetEnabled(Control control, bool enabled) override { window_.SetEnabled(control, enabled); }
  bool Enabled(Control control) const override { return window_.Enabled(control); }
  void SetVisible(Control control, bool visible) override { window_.SetVisible(control, visible); }
  bool Visible(Control control) const override { return window_.Visible(control); }
  void SetGauge(Control gauge, int32_t max, int32_t progress) override {
    window_.SetGauge(gauge, max, progress);
  }
  void SetGaugeColours(Control gauge, Rgb bar, Rgb background) override {
    window_.SetGaugeColours(gauge, bar, background);
  }
  void SetTimer(Timer timer, bool on) override { window_.SetTimer(timer, on); }
  bool TimerOn(Timer timer) const override { return window_.TimerOn(timer); }
  void ListClear() override { window_.ListClear(); }
  void ListAppend(const std::string& line) override { window_.ListAppend(line); }
  int32_t ListCount() const override { return window_.ListCount(); }
  int32_t ListSelection() const override;
  void SetListSelection(int32_t position) override { window_.SetListSelection(position); }
  std::string ListLine(int32_t position) const override { return window_.ListLine(position); }
  bool AskYesNo(const std::string& question) override;
  void ShowMessage(const std::string& message) override;

 private:
  Screen& window_;
  RunRecorder& recorder_;
};

}  // namespace pelun3::replay
