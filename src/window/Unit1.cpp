// TForm1's life: building, the window's steps of FormCreate, FormClose,
// FormDestroy, the binding of the control events to the rules and the
// reporting of their errors.
#include "window/Unit1.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "adventure/title_flicker.h"
#include "commands/items.h"
#include "commands/list_panel.h"
#include "commands/magic_and_training.h"
#include "commands/new_game.h"
#include "commands/panel_details.h"
#include "commands/record_entry.h"
#include "commands/shop.h"
#include "core/form_lifecycle.h"
#include "core/opening_window.h"
#include "input/pad_navigation.h"
#include "replay/replay_files.h"
#include "window/accessibility_bus.h"
#include "window/accessible_interfaces.h"
#include "window/announcer.h"
#include "window/calm_name.h"
#include "window/fonts.h"
#include "window/game_label.h"
#include "window/internal_fault.h"
#include "window/lazy_panel.h"
#include "window/list_box.h"
#include "window/message_boxes.h"
#include "window/picture_area.h"
#include "window/qt_text.h"
#include "window/screen_mode.h"

namespace pelun3 {

namespace {

constexpr auto kTick = HandlerRunner::Raiser::kTimer;

QTimer* MakeTimer(QObject* parent, const char* name, int interval_ms) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QLatin1String(name));
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(interval_ms);
  return timer;
}

// The steady clock, and a sleep that answers the accessibility bus every
// 10 ms while a message types: the game waits as long, and nothing else of
// the window runs meanwhile.
TypingClock AnsweringTypingClock() {
  TypingClock clock = SteadyTypingClock();
  clock.sleep_until = [](TypingClock::TimePoint deadline) {
    constexpr std::chrono::milliseconds kAnswerEvery{10};
    for (;;) {
      AnswerAccessibilityBus();
      const TypingClock::TimePoint now = std::chrono::steady_clock::now();
      if (now >= deadline) return;
      std::this_thread::sleep_until(std::min(deadline, now + kAnswerEvery));
    }
  };
  return clock;
}

}  // namespace

TForm1::TForm1(const std::filesystem::path& game_dir, SoundMixer& mixer)
    : TForm1(GamePaths(game_dir), mixer) {}

TForm1::TForm1(GamePaths paths, SoundMixer& mixer, WindowOptions options, RandomSource* random)
    : mixer_(mixer),
      options_(options),
      runner_([this](const std::string& text) { ShowErrorBox(this, ToQt(text)); },
              [this](const std::string& handler, const std::string& what) {
                ReportInternalFault(this, handler, what);
              }),
      recorder_(
          game_, random != nullptr ? nullptr : &random_,
          [this](const replay::FinishedRun& run) { replay::KeepReplayFiles(game_.paths, run); }),
      recorded_screen_(*this, recorder_),
      recorded_saves_(WritingSaveDoor(), recorder_),
      game_(recorded_screen_, random != nullptr ? *random : random_, std::move(paths)) {
  setObjectName(QStringLiteral("Form1"));
  game_.save_door = &recorded_saves_;
  runner_.RecordInto(recorder_);
  if (options.seed) random_.FixStartSeed(*options.seed);
  // The window's name in a task bar or a window list; the caption stays
  // the design's.
  setWindowIconText(ApplicationTitle());
  // The design's faces must resolve before the first widget takes its font,
  // and the controls' accessible kinds before the first control is made.
  InstallFontSubstitutes();
  InstallAccessibleInterfaces();
  typing_clock_ = AnsweringTypingClock();
  BuildFormDesign(*this, game_.paths, controls_);
  announcer_ = new Announcer(this);
  score_name_ = std::make_unique<CalmName>(*controls_.score_l);
  BindChoices();
  for (LazyPanel* panel : {controls_.entry_box, controls_.listbox}) {
    panel->OnMade([this](const LazyPanel::Parts& parts) { TakePartsMadeLater(parts); });
  }
  timer1_ = MakeTimer(this, "Timer1", 3000);
  BindHandlers();
  OpenTitleScreen(*this);
  controls_.re->setFocus();
  if (options_.watching) {
    for (const Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3}) SetTimer(timer, false);
    PlacePanelsOverPicture();
    return;
  }
  runner_.RunHandler("FormCreate", [this] { ::pelun3::FormCreate(game_); });
}

// FormDestroy: the sound still held is freed; the mixer itself closes after
// the window is gone.
TForm1::~TForm1() {
  if (cur_wave_ == 0) return;
  try {
    mixer_.Free(cur_wave_);
  } catch (const SoundError&) {
    // Nothing is left to tell at the end of the program.
  }
}

void TForm1::HoldWave(const std::string& file) {
  try {
    cur_wave_ = mixer_.OpenWave(game_.paths.Data(file));
  } catch (const SoundError&) {
    // The game goes on in silence for this sound.
  }
}

void TForm1::FinishDesign() {
  controls_.entry_box->Finish();
  controls_.listbox->Finish();
}

// A part a panel made takes the window's zoom, its events and the caption
// the rules gave it meanwhile.
void TForm1::TakePartsMadeLater(const std::vector<QWidget*>& parts) {
  for (QWidget* part : parts) {
    screen_mode_->AddControl(part);
    if (part == controls_.list) {
      connect(controls_.list, &ListBox::MouseButtonHandled, this, &TForm1::listMouseDown);
      connect(controls_.list, &ListBox::LineChosenByKeys, this, &TForm1::listMouseDown);
    }
  }
  for (const auto& [control, caption] : captions_) {
    if (std::find(parts.begin(), parts.end(), controls_.Of(control)) != parts.end()) {
      ShowCaption(control, caption);
    }
  }
}

ListBox& TForm1::List() {
  controls_.Made(Control::list);
  return *controls_.list;
}

void TForm1::PlacePanelsOverPicture() {
  screen_mode_->MoveControl(controls_.entry_box, QPoint(0, 0));
  screen_mode_->MoveControl(controls_.listbox, QPoint(0, 0));
}

// The title picture becomes the flicker's frames: the picture itself is not
// kept once they are drawn, since nothing but the frames shows it.
void TForm1::LoadTitlePicture(const std::string& file) {
  title_frames_.Load(game_.paths.Picture(file), controls_.cg->AreaSize());
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (options_.watching) return event->accept();
  bool may_close = false;
  Run("FormClose", [this, &may_close] { may_close = ::pelun3::FormClose(game_); });
  event->setAccepted(may_close);
}

void TForm1::showEvent(QShowEvent* event) {
  if (!shown_before_ && !screen_mode_->FullScreen()) {
    shown_before_ = true;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->geometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
}

void TForm1::BindHandlers() {
  const FormControls& c = controls_;
  const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
      {c.bouken_b, &TForm1::bouken_bClick}, {c.re, &TForm1::reClick},
      {c.magic_b, &TForm1::magic_bClick},   {c.tokkun_b, &TForm1::tokkun_bClick},
      {c.shop_b, &TForm1::shop_bClick},     {c.item_b, &TForm1::item_bClick},
      {c.ok_b, &TForm1::ok_bClick},         {c.Button1, &TForm1::Button1Click},
      {c.Button2, &TForm1::Button2Click},   {c.Button3, &TForm1::Button3Click},
      {c.BitBtn1, &TForm1::BitBtn1Click},
  };
  for (const auto& [button, handler] : clicks) {
    connect(button, &QPushButton::clicked, this, handler);
  }
}

// Every handler runs its rule of the same name through the runner, which
// reports what escapes it, inside the pacer's door for handlers.
void TForm1::Run(const char* name, void (*rule)(Game&)) {
  Run(name, [this, rule] { rule(game_); });
}

void TForm1::Run(const char* name, const std::function<void()>& handler) {
  if (options_.watching) return;
  bool completed = true;
  pacer_.RunHandler([this, name, &handler, &completed] {
    OpenOutcome();
    outcome_before_ = ViewOf(game_.state);
    completed = runner_.RunHandler(name, handler);
  });
  CloseOutcome(true, completed);
}

void TForm1::OpenOutcome() { ++outcomes_open_; }

// A tick tells only what it typed (a death found by the timer's refresh);
// the rest of what a tick changes is the score's random term. A press tells
// what it changed on the status too, typed or not.
void TForm1::CloseOutcome(bool press, bool completed) {
  if (--outcomes_open_ > 0) return;
  if (outcome_before_ && (press || !typed_messages_.empty())) {
    const Outcome outcome =
        DescribeOutcome(typed_messages_, *outcome_before_, ViewOf(game_.state), completed);
    if (!outcome.text.empty()) {
      last_outcome_ = outcome.text;
      announcer_->Announce(ToQt(outcome.text), outcome.assertive ? Announcer::Urgency::kAssertive
                                                                 : Announcer::Urgency::kPolite);
    }
  }
  outcome_before_.reset();
  typed_messages_.clear();
  if (press) {
    DescribeListLines();
    score_name_->Settle();
  }
}

// A press may have bought or used what a line counts.
void TForm1::DescribeListLines() {
  if (controls_.list == nullptr || controls_.listbox->isHidden()) return;
  const PanelMode mode = CurrentPanelMode(*this);
  for (int32_t position = 0; position < ListCount(); ++position) {
    const std::string& line = list_lines_[static_cast<size_t>(position)];
    const int32_t count = OwnedCount(game_.state, ItemNamed(game_.tables, line).value_or(-1));
    controls_.list->DescribeLine(position, ToQt(PanelDetail(mode, position, count)));
  }
}

void TForm1::RepeatLastOutcome() {
  std::string text = last_outcome_;
  if (!text.empty()) text += '\r';
  text += StatusSummary(game_.state);
  announcer_->Announce(ToQt(text), Announcer::Urgency::kAssertive);
}

void TForm1::bouken_bClick() { Run("bouken_bClick", ::pelun3::bouken_bClick); }
void TForm1::reClick() { Run("reClick", ::pelun3::reClick); }
void TForm1::magic_bClick() { Run("magic_bClick", ::pelun3::magic_bClick); }
void TForm1::tokkun_bClick() { Run("tokkun_bClick", ::pelun3::tokkun_bClick); }
void TForm1::shop_bClick() { Run("shop_bClick", ::pelun3::shop_bClick); }
void TForm1::item_bClick() { Run("item_bClick", ::pelun3::item_bClick); }
void TForm1::listMouseDown() { Run("listMouseDown", ::pelun3::listMouseDown); }
void TForm1::ok_bClick() { Run("ok_bClick", ::pelun3::ok_bClick); }
void TForm1::Button1Click() { Run("Button1Click", ::pelun3::Button1Click); }
void TForm1::Button2Click() {
  const bool entry_open = game_.state.phase == RunPhase::kRecordEntryOpen;
  Run("Button2Click", ::pelun3::Button2Click);
  // The entry closes only once my.dat holds the record.
  if (entry_open && game_.state.phase == RunPhase::kRunOver && options_.record_saved) {
    options_.record_saved();
  }
}
void TForm1::Button3Click() { Run("Button3Click", ::pelun3::Button3Click); }
void TForm1::BitBtn1Click() { Run("BitBtn1Click", ::pelun3::BitBtn1Click); }
// A tick runs in its batch, without catching up again (the pacer's door
// for ticks). The refresh's batch paints the frame once it is due, with the
// score's last caption; of the title's batch only the last picture is
// painted.
void TForm1::Timer2Timer() {
  OpenOutcome();
  const bool completed = runner_.RunHandler(
      "Timer2Timer", [this] { ::pelun3::Timer2Timer(game_); }, kTick);
  CloseOutcome(false, completed);
}
void TForm1::Timer3Timer() {
  runner_.RunHandler(
      "Timer3Timer", [this] { ::pelun3::Timer3Timer(game_); }, kTick);
}
Pacer::Tick TForm1::RefreshTick() {
  return {[this] { Timer2Timer(); }, [this] { controls_.score_l->HoldPaints(); },
          [this] { controls_.score_l->ShowHeldChanges(); }};
}
Pacer::Tick TForm1::TitleTick() {
  return {[this] { Timer3Timer(); }, [this] { controls_.cg->HoldPaints(); },
          [this] { controls_.cg->ShowHeldChanges(); }};
}

}  // namespace pelun3
