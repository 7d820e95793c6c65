// The list panel's shared handlers. After the end of a run the panel can
// still be open (the end disables the command buttons, not the panel's), and
// the record entry lies beneath it; the panel then only looks and closes.
#include "commands/list_panel.h"

#include "commands/items.h"
#include "commands/panel_details.h"
#include "commands/shop.h"

namespace pelun3 {

namespace {
bool RunInProgress(const Game& game) { return game.state.phase == RunPhase::kRunInProgress; }
}  // namespace

void listMouseDown(Game& game) {
  Screen& screen = game.screen;
  const int32_t position = screen.ListSelection();
  if (position < 0) return;
  // The highest matching item number wins; with no match the choice before
  // stays.
  const std::string line = screen.ListLine(position);
  if (const auto item = ItemNamed(game.tables, line)) game.state.sel_item = *item;
  const PanelMode mode = CurrentPanelMode(screen);
  if (mode == PanelMode::kNeither) return;
  const int32_t count = OwnedCount(game.state, game.state.sel_item);
  screen.SetCaption(Control::about_l, PanelDetail(mode, position, count));
}

void ok_bClick(Game& game) {
  game.screen.PlayWave("1.wav");
  // Once the run is over its numbers are the record that the entry saves;
  // a dead hero neither buys nor uses anything.
  if (!RunInProgress(game)) return;
  switch (CurrentPanelMode(game.screen)) {
    case PanelMode::kShop:
      BuySelectedGood(game);
      break;
    case PanelMode::kItem:
      UseSelectedItem(game);
      break;
    case PanelMode::kNeither:
      break;
  }
}

void Button1Click(Game& game) {
  Screen& screen = game.screen;
  screen.PlayWave("1.wav");
  screen.SetVisible(Control::listbox, false);
  // Enabling the adventure button after the end of a run would let a dead
  // hero adventure on with the timer refresh off.
  if (RunInProgress(game)) screen.SetEnabled(Control::bouken_b, true);
}

}  // namespace pelun3
