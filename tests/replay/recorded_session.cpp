#include "recorded_session.h"

#include <filesystem>

#include "core/form_lifecycle.h"
#include "replay/replay_handlers.h"
#include "replay/replay_screen.h"
#include "state/game_error.h"
#include "state/record_files.h"
#include "state/sjis.h"

namespace pelun3::testing {

namespace {

constexpr const char* kTables[] = {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"};

// The built game's tables, and the clean record of a first start.
void LayOutGameFolder(const TempGameFolder& folder) {
  for (const char* table : kTables) {
    std::filesystem::copy_file(std::filesystem::path(PELUN3_GAME_DIR) / "dat" / table,
                               folder.Data(table));
  }
  GameState clean;
  clean.tmy.name = Sjis("？？？？");
  TempFolder::Write(folder.Data("my.dat"), RecordFileBytes(clean));
  TempFolder::Write(folder.Data("ex.dat"), AchievementsFileBytes(clean.tmy.achievements));
}

}  // namespace

RecordedSession::RecordedSession(uint32_t seed, std::function<void(const EndedRun&)> ended)
    : player_(seed),
      ended_(std::move(ended)),
      recorder_(game_, &random_, [this](const replay::FinishedRun& run) { Ended(run); }),
      screen_(window_, recorder_),
      saves_(WritingSaveDoor(), recorder_),
      game_(screen_, random_, GamePaths(folder_.Root())) {
  game_.save_door = &saves_;
  LayOutGameFolder(folder_);
  random_.FixStartSeed(seed);
  FormCreate(game_);
  // The timers tick behind a box, a burst at a time; a box opened by a tick
  // inside a box is not opened again.
  window_.while_box_open = [this] {
    if (box_depth_ > 0) return;
    ++box_depth_;
    Ticks(Pick(4) * Pick(4));
    --box_depth_;
  };
}

// The window's handler door: the recorder hears of the handler, and an error
// ends the handler as the error box does.
void RecordedSession::Run(const char* handler) {
  recorder_.HandlerStarts(handler);
  try {
    replay::HandlerNamed(handler)->rule(game_);
  } catch (const GameError&) {
  }
  recorder_.HandlerEnded();
}

void RecordedSession::Ticks(int count) {
  for (int tick = 0; tick < count; ++tick) {
    if (window_.TimerOn(Timer::Timer3)) Run("Timer3Timer");
    if (window_.TimerOn(Timer::Timer2)) Run("Timer2Timer");
  }
}

bool RecordedSession::Usable(Control control) const {
  if (!window_.Enabled(control) || !window_.Visible(control)) return false;
  const std::optional<Control> panel = replay::PanelOf(control);
  return !panel || (window_.Enabled(*panel) && window_.Visible(*panel));
}

void RecordedSession::Step() {
  window_.ClearLog();
  // Every box of this step is answered by a coin.
  window_.answers.assign({Pick(2) == 0, Pick(2) == 0});
  // Now and then my.dat cannot be written, or can again.
  if (Pick(300) == 0) BlockRecordFile(!std::filesystem::is_directory(folder_.Data("my.dat")));
  // Now and then a picture goes missing, or comes back.
  if (Pick(200) == 0) {
    const std::string picture = Pick(2) == 0 ? "teki.bmp" : "lvup.bmp";
    if (window_.missing_pictures.erase(picture) == 0) window_.missing_pictures.insert(picture);
  }
  const struct {
    Control control;
    const char* handler;
    int weight;
  } presses[] = {
      {Control::bouken_b, "bouken_bClick", 40}, {Control::magic_b, "magic_bClick", 5},
      {Control::tokkun_b, "tokkun_bClick", 5},  {Control::shop_b, "shop_bClick", 4},
      {Control::item_b, "item_bClick", 4},      {Control::re, "reClick", 2},
      {Control::list, "listMouseDown", 8},      {Control::ok_b, "ok_bClick", 8},
      {Control::Button1, "Button1Click", 3},    {Control::Button2, "Button2Click", 12},
      {Control::Button3, "Button3Click", 1},
  };
  int total = 30;  // a burst of ticks
  for (const auto& press : presses) {
    if (Usable(press.control)) total += press.weight;
  }
  // The unseen reset, very seldom.
  if (Pick(2000) == 0) return Run("BitBtn1Click");
  int pick = Pick(total);
  for (const auto& press : presses) {
    if (!Usable(press.control)) continue;
    if (pick >= press.weight) {
      pick -= press.weight;
      continue;
    }
    if (press.control == Control::list || press.control == Control::ok_b) {
      window_.list_selection = Pick(window_.ListCount() + 1) - 1;
    }
    if (press.control == Control::Button2) {
      const std::string names[] = {"", Sjis("ペルン"), "ABCDEFGHIJKLMNOP", Sjis("あいうえおか")};
      window_.SetCaption(Control::entry_l, names[Pick(4)]);
    }
    return Run(press.handler);
  }
  // A busy machine delivers many ticks at once, a quiet one a few.
  Ticks(Pick(3) == 0 ? 1 + Pick(60) : 1);
}

void RecordedSession::BlockRecordFile(bool blocked) {
  const std::filesystem::path file = folder_.Data("my.dat");
  const std::filesystem::path aside = folder_.Data("my.dat.aside");
  if (blocked) {
    std::filesystem::rename(file, aside);
    std::filesystem::create_directory(file);
  } else {
    std::filesystem::remove(file);
    std::filesystem::rename(aside, file);
  }
}

void RecordedSession::Ended(const replay::FinishedRun& run) {
  EndedRun ended{run, game_.state, {}, {}, {}};
  const auto read_if_there = [](const std::filesystem::path& file) {
    return std::filesystem::is_regular_file(file) ? TempFolder::Read(file) : std::string();
  };
  ended.record_file = read_if_there(folder_.Data("my.dat"));
  // The achievements as the close would write them now: a reset between
  // the run's death and its name entry changes them after the run's end
  // wrote them.
  SaveAchievements(game_.paths, game_.state, game_.load);
  ended.achievements_file = read_if_there(folder_.Data("ex.dat"));
  ended.results_sheet = read_if_there(folder_.Root() / "結果.txt");
  ended_(ended);
}

}  // namespace pelun3::testing
