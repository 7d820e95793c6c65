// TForm1, the game's one window. It owns the controls, the timers, the game
// and the random source, shows the rules' text, pictures and sounds, and
// binds every control event to the rule of the same name. Every handler runs
// through one HandlerRunner, which reports an escaping GameError in the error
// box the way an event loop reports an error that leaves a handler, and any
// other exception as a fault of the program.
#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random_source.h"
#include "core/screen.h"
#include "core/typing_schedule.h"
#include "input/gamepad.h"
#include "pacing/pacer.h"
#include "replay/recorded_saves.h"
#include "replay/recorded_screen.h"
#include "replay/run_recorder.h"
#include "sound/sound_mixer.h"
#include "window/form_design.h"
#include "window/handler_runner.h"
#include "window/outcome_text.h"
#include "window/play_choices.h"
#include "window/title_frames_source.h"

class QTimer;

namespace pelun3 {

// What the command line chose for the window.
struct WindowOptions {
  // The title flicker's black frames (the game's look); without them the
  // title only shakes, for players who are sensitive to flashing. Off here
  // (--no-flash) it stays off for this start, whatever the settings say and
  // whatever key is pressed.
  bool title_flashing = true;
  // The player's own choices at start-up: the settings file's, with the
  // command line's over them. The window takes the zoom and the full screen;
  // mute and volume are the mixer's (ApplySoundChoices).
  PlaySettings choices;
  // Keeps a choice the player changes while playing; by default none is kept.
  std::function<void(Choice, int)> remember;
  // The random source's start seed (PELUN3_SEED); none: the time of day.
  std::optional<uint32_t> seed;
  // Called once the record entry's OK has saved a new record.
  std::function<void()> record_saved;
  // The window only shows a replay that plays on a game of its own: it takes
  // no lock, reads and writes no record, its buttons and timers run nothing.
  bool watching = false;
};

// Sets the mixer to the start's sound choices. The mixer holds them from then
// on: the window's keys change them there.
void ApplySoundChoices(SoundMixer& mixer, const PlaySettings& choices);

class Announcer;
class CalmName;
class PadNavigation;
class ScreenMode;

class TForm1 final : public QWidget, public Screen {
  Q_OBJECT

 public:
  // Builds the window for the game folder `game_dir` (the executable's own
  // folder, with dat and cg beside it) and runs FormCreate. An error in
  // FormCreate is shown before the window opens; the caller shows it then.
  TForm1(const std::filesystem::path& game_dir, SoundMixer& mixer);
  // The same for the folders `paths` names (the portable or the installed
  // game, core/game_folders.h). A test may give the game its own random
  // source in place of the window's.
  TForm1(GamePaths paths, SoundMixer& mixer, WindowOptions options = {},
         RandomSource* random = nullptr);
  // FormDestroy.
  ~TForm1() override;

  Game& game() { return game_; }
  const FormControls& Controls() const { return controls_; }
  SoundMixer::WaveHandle cur_wave() const { return cur_wave_; }
  const ScreenMode& screen_mode() const { return *screen_mode_; }
  // The choices in force: the window's own and the mixer's.
  PlaySettings Choices() const;
  // The player's choices, from the keys or a pad; each is remembered.
  void ChooseZoom(int zoom);
  void ToggleFullScreen();
  void ToggleMute();
  void StepVolume(int steps);
  // On the title screen, turns its black frames off or on.
  void ToggleFlashing();
  // A pad's action, as the keyboard would make it; whether a pad is there.
  void OnPad(PadAction action);
  void SetPadAttached(bool attached);
  // The typed display's clock and sleeper; the steady clock unless a test
  // gives its own.
  void SetTypingClock(TypingClock clock);
  // The announcer for assistive technology; the re-read key tells its last
  // outcome again with a line of the status.
  const Announcer& announcer() const { return *announcer_; }
  void RepeatLastOutcome();
  // Makes what the design leaves until a panel is first used (the name
  // entry's headings and name box, the list panel's list, the panels'
  // titles), now if it is not made yet. Whatever needs a part first makes
  // it; a test that reaches for those controls at once calls this.
  void FinishDesign();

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

 protected:
  // FormClose: the close is abandoned when the achievements cannot be
  // written, unless the player, asked after a second failure, ends anyway.
  void closeEvent(QCloseEvent* event) override;
  // The window, frame and all, is centred on the screen when first shown.
  void showEvent(QShowEvent* event) override;

 private:
  void BindHandlers();
  // Gives the control its caption, as SetCaption keeps it.
  void ShowCaption(Control control, const std::string& text);
  void TakePartsMadeLater(const std::vector<QWidget*>& parts);
  // The list panel's list, made if it is not yet.
  ListBox& List();
  void BindChoices();
  void Remember(Choice choice, int value);
  void Run(const char* name, void (*rule)(Game&));
  void Run(const char* name, const std::function<void()>& handler);
  // Every handler and tick passes these doors: what the outermost one typed
  // and changed is announced once it ends.
  void OpenOutcome();
  void CloseOutcome(bool press, bool completed);
  void PassOverCoveredButtons();
  // Gives each line of the list panel its price or count.
  void DescribeListLines();
  // Timer2 or Timer3, whose ticks are caught up; Timer1 is a plain timer.
  CaughtUpTimer& CaughtUpOf(Timer timer) const;
  // What the ticks of Timer2 and Timer3 do, for the pacer.
  Pacer::Tick RefreshTick();
  Pacer::Tick TitleTick();

  void bouken_bClick();
  void reClick();
  void magic_bClick();
  void tokkun_bClick();
  void shop_bClick();
  void item_bClick();
  void listMouseDown();
  void ok_bClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void BitBtn1Click();
  void Timer2Timer();
  void Timer3Timer();

  SoundMixer& mixer_;
  WindowOptions options_;
  HandlerRunner runner_;
  SystemRandom random_;
  // The run in progress, kept as a replay: the recorder hears of every
  // handler at the runner's door, and of the answers and the saves on their
  // way back to the rules, which see the window through recorded_screen_.
  replay::RunRecorder recorder_;
  replay::RecordedScreen recorded_screen_;
  replay::RecordedSaves recorded_saves_;
  Game game_;
  FormControls controls_{};
  ScreenMode* screen_mode_ = nullptr;
  std::unique_ptr<PadNavigation> pad_;
  QTimer* timer1_ = nullptr;  // switched with the runs, but handles nothing
  // The Shift_JIS captions as the rules set them, so reading one back gives
  // the same bytes whatever the conversion for display did to them.
  std::map<Control, std::string> captions_;
  std::vector<std::string> list_lines_;
  // The flicker's frames of the title picture, ready to be copied; the
  // picture itself is not kept, nor the frames once the flicker stops.
  TitleFramesSource title_frames_;
  SoundMixer::WaveHandle cur_wave_ = 0;
  bool shown_before_ = false;
  // The record entry hid with the focus in it: re takes it once enabled.
  bool focus_to_re_ = false;
  // The refresh's 10 ms ticks (Timer2), run at the tick that paints a
  // frame, and the title flicker's 5 ms ticks (Timer3), run at each frame of
  // the display.
  Pacer pacer_{*this, RefreshTick(), TitleTick()};
  TypingClock typing_clock_;
  Announcer* announcer_ = nullptr;
  std::unique_ptr<CalmName> score_name_;
  int outcomes_open_ = 0;
  std::optional<OutcomeView> outcome_before_;
  std::vector<std::string> typed_messages_;
  // The last outcome told, in Shift_JIS.
  std::string last_outcome_;
};

}  // namespace pelun3
