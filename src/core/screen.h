// The window as the rules see it. The rules change GameState and present
// themselves only through this interface; the Qt window implements it and the
// tests implement it with a recording fake. All text is Shift_JIS bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/controls.h"

namespace pelun3 {

class Screen {
 public:
  virtual ~Screen() = default;

  // The presentation services. ShowText types the text into moji_l two bytes
  // a step and returns after the closing pause. PlayWave queues a sound from
  // the data folder and never fails to the caller. LoadPicture loads a picture
  // from the picture folder into cg and throws GameError when it cannot.
  virtual void ShowText(const std::string& text) = 0;
  virtual void PlayWave(const std::string& file) = 0;
  virtual void LoadPicture(const std::string& file) = 0;
  virtual void SetPictureStretch(bool stretch) = 0;

  // Start-up's steps of the window. HoldWave loads a sound from the data
  // folder and keeps it as the sound held last, without playing it; it never
  // fails to the caller. PlacePanelsOverPicture moves the name entry and the
  // list panel to the top left, over the picture area. LoadTitlePicture loads
  // the title picture from the picture folder for the flicker and throws
  // GameError when it cannot.
  virtual void HoldWave(const std::string& file) = 0;
  virtual void PlacePanelsOverPicture() = 0;
  virtual void LoadTitlePicture(const std::string& file) = 0;

  // The title flicker's two frames on cg: black, or the title picture in
  // placement 0 to 3.
  virtual void BlackOutPicture() = 0;
  virtual void DrawTitle(int32_t placement) = 0;

  // Captions: a label's text, a button's or panel's caption, the edit box's
  // text (entry_l). Setting a caption shows it at once, without typing.
  virtual void SetCaption(Control control, const std::string& text) = 0;
  virtual std::string Caption(Control control) const = 0;
  virtual void SetMessageColour(Rgb colour) = 0;

  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual bool Enabled(Control control) const = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  virtual bool Visible(Control control) const = 0;

  // Gauges (hp_l, mp_l, score_ll): the range is 0..max, the bar shows
  // progress clipped to it.
  virtual void SetGauge(Control gauge, int32_t max, int32_t progress) = 0;
  virtual void SetGaugeColours(Control gauge, Rgb bar, Rgb background) = 0;

  virtual void SetTimer(Timer timer, bool on) = 0;
  virtual bool TimerOn(Timer timer) const = 0;

  // The list box `list` of the list panel; a selection is a position from 0,
  // or -1 for none.
  virtual void ListClear() = 0;
  virtual void ListAppend(const std::string& line) = 0;
  virtual int32_t ListCount() const = 0;
  virtual int32_t ListSelection() const = 0;
  virtual void SetListSelection(int32_t position) = 0;
  virtual std::string ListLine(int32_t position) const = 0;

  // Modal boxes. AskYesNo is the confirmation (caption "確認", buttons
  // "はい(&Y)" and "いいえ(&N)"); it is false only when the answer is No.
  // ShowMessage is a plain box with OK, captioned with the application title.
  virtual bool AskYesNo(const std::string& question) = 0;
  virtual void ShowMessage(const std::string& message) = 0;
};

}  // namespace pelun3
