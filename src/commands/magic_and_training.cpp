// Healing magic and training. Both leave level-up, the caps and the end of the
// days to the refresh they call once they have taken place.
#include "commands/magic_and_training.h"

#include <iterator>
#include <string>
#include <string_view>

#include "adventure/refresh_status.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

constexpr int32_t kMagicCost = 2;
constexpr int32_t kMagicDays = 2;
constexpr int32_t kTrainingCost = 20;
constexpr int32_t kTrainingDays = 7;
constexpr int32_t kTrainingDraws = 14;

// One outcome of the training draw, for the draws up to last_draw that the
// row before it has not taken.
struct TrainingRow {
  int32_t last_draw;
  std::string_view message;
  int32_t Tmy::*gain;  // nullptr: the hero only feels stronger
  int32_t amount;
};

constexpr TrainingRow kTrainingRows[] = {
    {0, "１週間、特訓した!!\r最大HPが1増えた!!", &Tmy::max_hp, 1},
    {1, "１週間、特訓した!!\r最大MPが1増えた!!", &Tmy::max_mp, 1},
    {2, "１週間、特訓した!!\r攻撃力が1増えた!!", &Tmy::stat_str, 1},
    {3, "１週間、特訓した!!\r魔力が1増えた!!", &Tmy::stat_int, 1},
    {9, "１週間、特訓した!!\r経験値が1増えた", &Tmy::exp, 1},
    {12, "１週間、特訓した!!\r強くなったような気がする", nullptr, 0},
    {13, "１週間、特訓した!!\r経験値が3増えた", &Tmy::exp, 3},
};

const TrainingRow& TrainingRowFor(int32_t draw) {
  for (const TrainingRow& row : kTrainingRows) {
    if (draw <= row.last_draw) return row;
  }
  return kTrainingRows[std::size(kTrainingRows) - 1];
}

}  // namespace

void magic_bClick(Game& game) {
  Tmy& hero = game.state.tmy;
  game.screen.SetMessageColour(colour::kWhite);
  if (hero.mp < kMagicCost) {
    game.screen.ShowText(Sjis("MPが足りない！！"));
    return;
  }
  hero.mp = wrap::Sub(hero.mp, kMagicCost);
  hero.days_left = wrap::Sub(hero.days_left, kMagicDays);
  // The message names the whole amount even when the cap of the refresh
  // leaves a smaller gain, or none at full HP.
  const int32_t healed = wrap::Add(hero.stat_int, 2);
  hero.hp = wrap::Add(hero.hp, healed);
  game.screen.PlayWave("hp.wav");
  game.screen.ShowText(Sjis("HPが") + std::to_string(healed) + Sjis("回復した!!"));
  RefreshStatus(game);
}

void tokkun_bClick(Game& game) {
  Tmy& hero = game.state.tmy;
  Screen& screen = game.screen;
  screen.SetMessageColour(colour::kWhite);
  // A refused training keeps the offer open.
  if (hero.gold < kTrainingCost) {
    screen.ShowText(Sjis("お金が足りない!!"));
    return;
  }
  screen.PlayWave("zemuri.wav");
  hero.gold = wrap::Sub(hero.gold, kTrainingCost);
  hero.days_left = wrap::Sub(hero.days_left, kTrainingDays);
  screen.LoadPicture("tokkun.bmp");
  const TrainingRow& row = TrainingRowFor(game.random.Random(kTrainingDraws));
  screen.ShowText(Sjis(row.message));
  if (row.gain != nullptr) hero.*row.gain = wrap::Add(hero.*row.gain, row.amount);
  screen.SetVisible(Control::tokkun_b, false);
  RefreshStatus(game);
}

}  // namespace pelun3
