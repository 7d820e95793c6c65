// The window a replay plays on: it keeps what the rules set (captions,
// states, timers, the list) so that what they read back is what they set,
// and takes everything the player told them from the log: the answers of
// the boxes, with the ticks that ran behind them, the list line chosen, the
// name typed, a picture that did not load. It shows nothing itself; when
// watched, it passes what the rules show on to a real window, without its
// timers and its boxes.
#pragma once

#include <cstdint>
#include <string>

#include "core/screen.h"
#include "replay/replay_file.h"
#include "state/game_state.h"

namespace pelun3::replay {

// Where the replay screen takes the player's part from.
class PlayerPart {
 public:
  virtual ~PlayerPart() = default;
  // The ticks that ran while the box was open, then its answer.
  virtual bool Answer() = 0;
  virtual void BoxClosed() = 0;
  virtual int32_t ListSelection() = 0;
  virtual std::string TypedText() = 0;
  // Whether the picture the rules load now failed to load in the run, and
  // whether the save they make now failed.
  virtual bool PictureFails() = 0;
  virtual bool SaveFails() = 0;
};

class ReplayScreen final : public Screen {
 public:
  ReplayScreen(const ScreenSnapshot& start, GameState& state, PlayerPart& player,
               Screen* shown = nullptr);

  // Whether the player could have pressed or clicked `control`: it is
  // enabled and shown, and so is the panel it lies in.
  bool Usable(Control control) const;
  // Shows the window as the run started on the watching window.
  void ShowStart();

  void ShowText(const std::string& text) override;
  void PlayWave(const std::string& file) override;
  void LoadPicture(const std::string& file) override;
  void SetPictureStretch(bool stretch) override;
  void HoldWave(const std::string&) override {}
  void PlacePanelsOverPicture() override {}
  void LoadTitlePicture(const std::string&) override {}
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

 private:
  ScreenSnapshot kept_;
  GameState& state_;
  PlayerPart& player_;
  Screen* shown_;
};

// The panel a control lies in, if any: the name entry's and the list
// panel's parts are usable only while their panel is shown.
std::optional<Control> PanelOf(Control control);

}  // namespace pelun3::replay
