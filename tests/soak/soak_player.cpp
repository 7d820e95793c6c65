#include "soak_player.h"

#include <algorithm>

#include "adventure/adventure_turn.h"
#include "adventure/refresh_status.h"
#include "commands/items.h"
#include "commands/list_panel.h"
#include "commands/magic_and_training.h"
#include "commands/new_game.h"
#include "commands/record_entry.h"
#include "commands/shop.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::testing {

namespace {

// Keeps only the first failures: one broken rule tends to break at every
// refresh after it.
constexpr size_t kFailuresKept = 20;

}  // namespace

SoakPlayer::SoakPlayer(Game& game, FakeScreen& screen, uint32_t seed)
    : game_(game), screen_(screen), random_(seed) {
  // The timers keep ticking behind a modal box.
  screen_.while_box_open = [this] {
    if (screen_.TimerOn(Timer::Timer2)) Tick("a tick behind a box");
  };
}

std::vector<SoakPlayer::Choice> SoakPlayer::Choices() const {
  const auto usable = [&](Control c) { return screen_.Enabled(c) && screen_.Visible(c); };
  // The adventure button most, a new run seldom: runs should mostly end by
  // themselves, at their last battle or a death.
  const struct {
    Control control;
    Choice choice;
  } buttons[] = {
      {Control::bouken_b, {Action::kAdventure, 60}},
      {Control::magic_b, {Action::kMagic, 6}},
      {Control::tokkun_b, {Action::kTraining, 6}},
      {Control::shop_b, {Action::kShop, 3}},
      {Control::item_b, {Action::kItems, 3}},
      {Control::re, {Action::kNewGame, 1}},
      // Out of sight below the window, reached only with Tab: very seldom.
      {Control::BitBtn1, {Action::kResetRecord, 0.02}},
  };
  std::vector<Choice> choices;
  for (const auto& button : buttons) {
    if (usable(button.control)) choices.push_back(button.choice);
  }
  if (screen_.Visible(Control::listbox)) {
    choices.insert(choices.end(),
                   {{Action::kPoint, 10}, {Action::kOk, 10}, {Action::kClosePanel, 4}});
  }
  if (screen_.Visible(Control::entry_box)) choices.push_back({Action::kEnterRecord, 10});
  return choices;
}

void SoakPlayer::Press() {
  const RunState before = CurrentRunState(screen_);
  const std::vector<Choice> choices = Choices();
  if (choices.empty()) {
    Fail("nothing on the window can be pressed");
    ++presses_;
    return;
  }
  std::vector<double> weights;
  for (const Choice& choice : choices) weights.push_back(choice.weight);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  if (lose_pictures_) ToggleAMissingPicture();
  try {
    Perform(choices.at(pick(random_)).action);
  } catch (const GameError&) {
    // The window shows the box and goes on; so does the player.
    Count("error box");
  }
  ++presses_;
  Ticks();
  FollowRunState(before);
  if (lose_pictures_) NotePicturesLoaded();
  screen_.ClearLog();
}

void SoakPlayer::NotePicturesLoaded() {
  for (const std::string& picture : screen_.Logged("LoadPicture")) {
    if (std::find(pictures_seen_.begin(), pictures_seen_.end(), picture) == pictures_seen_.end()) {
      pictures_seen_.push_back(picture);
    }
  }
}

void SoakPlayer::ToggleAMissingPicture() {
  // One press in fifty, so that most presses meet the same pictures as the
  // press before.
  if (pictures_seen_.empty() || std::uniform_int_distribution<int>(0, 49)(random_) != 0) return;
  const std::string& picture =
      pictures_seen_[std::uniform_int_distribution<size_t>(0, pictures_seen_.size() - 1)(random_)];
  if (screen_.missing_pictures.erase(picture) == 0) screen_.missing_pictures.insert(picture);
}

void SoakPlayer::Perform(Action action) {
  const int32_t days_before = game_.state.tmy.days_left;
  switch (action) {
    case Action::kAdventure:
      Count("bouken_bClick");
      bouken_bClick(game_);
      CheckAfterRefresh("bouken_bClick");
      break;
    case Action::kMagic:
      Count("magic_bClick");
      magic_bClick(game_);
      // Magic that takes place costs days and ends with a refresh.
      if (game_.state.tmy.days_left != days_before) CheckAfterRefresh("magic_bClick");
      break;
    case Action::kTraining:
      Count("tokkun_bClick");
      tokkun_bClick(game_);
      if (game_.state.tmy.days_left != days_before) CheckAfterRefresh("tokkun_bClick");
      break;
    case Action::kShop:
      Count("shop_bClick");
      shop_bClick(game_);
      CheckAfterRefresh("shop_bClick");
      break;
    case Action::kItems:
      Count("item_bClick");
      item_bClick(game_);
      break;
    case Action::kNewGame: {
      Count("reClick");
      const bool started = !screen_.Visible(Control::entry_box);
      reClick(game_);
      if (started && screen_.TimerOn(Timer::Timer2)) CheckAfterRefresh("reClick");
      break;
    }
    case Action::kPoint: {
      Count("listMouseDown");
      const int32_t lines = screen_.ListCount();
      screen_.SetListSelection(std::uniform_int_distribution<int32_t>(-1, lines - 1)(random_));
      listMouseDown(game_);
      break;
    }
    case Action::kOk:
      Count(screen_.Caption(Control::listbox) == "SHOP" ? "ok_bClick (buy)" : "ok_bClick (use)");
      ok_bClick(game_);
      break;
    case Action::kClosePanel:
      Count("Button1Click");
      Button1Click(game_);
      break;
    case Action::kEnterRecord:
      Count("Button2Click");
      TypeName();
      Button2Click(game_);
      break;
    case Action::kResetRecord:
      Count("BitBtn1Click");
      BitBtn1Click(game_);
      break;
  }
}

void SoakPlayer::TypeName() {
  // Empty, fitting, too long, a character cut at the tenth byte, a CR.
  const std::string names[] = {"", Sjis("ペルン"), "ABCDEFGHIJKLMNOP", Sjis("あいうえおか"),
                               "a\rb"};
  screen_.SetCaption(Control::entry_l, names[std::uniform_int_distribution<size_t>(0, 4)(random_)]);
}

void SoakPlayer::Ticks() {
  // Mostly one tick between presses; sometimes none (clicks queued during a
  // typed message), sometimes a few (the player pausing).
  static constexpr int kTicks[] = {0, 1, 1, 1, 1, 1, 1, 2, 3, 5};
  const int ticks = kTicks[std::uniform_int_distribution<size_t>(0, 9)(random_)];
  for (int i = 0; i < ticks && screen_.TimerOn(Timer::Timer2); ++i) Tick("Timer2Timer");
}

void SoakPlayer::Tick(const char* where) {
  const int32_t revivals = game_.state.tmy.achievements.angel_count;
  try {
    Timer2Timer(game_);
  } catch (const GameError&) {
    // A refresh raises a picture error only once it is complete.
    Count("error box");
  }
  CheckAfterRefresh(where, game_.state.tmy.achievements.angel_count == revivals);
}

void SoakPlayer::CheckAfterRefresh(const char* after, bool counters_capped) {
  ++refreshes_;
  const std::vector<std::string> broken = BrokenAfterRefresh(game_, counters_capped);
  if (broken.empty()) return;
  std::string rules;
  for (const std::string& rule : broken) rules += (rules.empty() ? "" : "; ") + rule;
  Fail(std::string("after ") + after + ": " + rules);
}

void SoakPlayer::Fail(const std::string& what) {
  ++checks_failed_;
  if (failures_.size() < kFailuresKept)
    failures_.push_back("press " + std::to_string(presses_) + ", " + what);
}

void SoakPlayer::Count(const char* what) { ++counts_[what]; }

void SoakPlayer::FollowRunState(RunState before) {
  const RunState after = CurrentRunState(screen_);
  if (after == before) return;
  const bool ended = after == RunState::kOver || after == RunState::kOverWithEntry;
  // The title comes only once; a run ends with or without the entry, and the
  // entry's OK leads to the run over.
  const bool allowed = (after == RunState::kInProgress && before != RunState::kOverWithEntry) ||
                       (ended && before == RunState::kInProgress) ||
                       (after == RunState::kOver && before == RunState::kOverWithEntry);
  if (after == RunState::kInProgress) Count("runs started");
  if (ended && before == RunState::kInProgress) Count("runs ended");
  if (allowed) return;
  Fail("the run moved from state " + std::to_string(static_cast<int>(before)) + " to " +
       std::to_string(static_cast<int>(after)));
}

}  // namespace pelun3::testing
