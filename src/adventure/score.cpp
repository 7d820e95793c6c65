// The score's weights, its grouping into 億 and 万, and its labels and gauge.
#include "adventure/score.h"

#include <array>
#include <cstdlib>

#include "adventure/status_display.h"
#include "state/hero_start.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// Each value counts from where a new game starts it, so a fresh run scores
// only the random term. The weights are the game's own, not the rounder ones
// of the tips text. The counts are exact; the sum wraps once at the end.
struct Weight {
  int64_t weight;
  int64_t (*counted)(const GameState& state);
};

constexpr std::array<Weight, 15> kWeights{{
    {10, [](const GameState& s) { return kHeroStart.days_left - int64_t{s.tmy.days_left}; }},
    {400, [](const GameState& s) { return int64_t{s.tmy.nakama}; }},
    {10, [](const GameState& s) { return int64_t{s.tmy.hp} - kHeroStart.hp; }},
    {10, [](const GameState& s) { return int64_t{s.tmy.mp} - kHeroStart.mp; }},
    {1000, [](const GameState& s) { return int64_t{ShownLevel(s)} - kHeroStart.lv; }},
    {10, [](const GameState& s) { return int64_t{s.tmy.max_hp} - kHeroStart.hp; }},
    {9, [](const GameState& s) { return int64_t{s.tmy.max_mp} - kHeroStart.mp; }},
    {200, [](const GameState& s) { return int64_t{s.tmy.stat_str}; }},
    {150, [](const GameState& s) { return int64_t{s.tmy.stat_vit}; }},
    {150, [](const GameState& s) { return int64_t{s.tmy.stat_int}; }},
    {200, [](const GameState& s) { return int64_t{s.tmy.stat_adx}; }},
    {20, [](const GameState& s) { return int64_t{s.tmy.item_total}; }},
    {500, [](const GameState& s) { return int64_t{s.tmy.rare}; }},
    {5, [](const GameState& s) { return int64_t{s.tmy.gold}; }},
    {300, [](const GameState& s) { return int64_t{s.tmy.map_no}; }},
}};

constexpr int32_t kGaugeSmallMax = 9999;
constexpr int32_t kGaugeLargeMax = 99999;

std::string FourDigits(int64_t group) {
  std::string digits = std::to_string(group);
  return std::string(4 - digits.size(), '0') + digits;
}

}  // namespace

int32_t WeightedScore(const GameState& state, int32_t random_term) {
  int64_t score = random_term;
  for (const Weight& w : kWeights) score += w.weight * w.counted(state);
  return wrap::Of(score);
}

std::string FormatScore(int32_t value) {
  // The groups are cut from the magnitude, so that the sign stays in front of
  // the leading group even when that group has four digits.
  const int64_t magnitude = std::llabs(int64_t{value});
  const int64_t oku = magnitude / 100000000;
  const int64_t man = magnitude / 10000 % 10000;
  const int64_t units = magnitude % 10000;
  static const std::string& oku_sign = Sjis("億");
  static const std::string& man_sign = Sjis("万");
  const std::string sign = value < 0 ? "-" : "";
  if (oku != 0)
    return sign + std::to_string(oku) + oku_sign + FourDigits(man) + man_sign + FourDigits(units);
  if (man != 0) return sign + std::to_string(man) + man_sign + FourDigits(units);
  return sign + std::to_string(units);
}

// The refresh writes both labels a hundred times a second: their literals
// are looked up once.
std::string ScoreLabel(int32_t score) {
  static const std::string& points = Sjis("点");
  return "POINT:" + FormatScore(score) + points;
}

std::string BestScoreLabel(const Tmy& tmy) {
  static const std::string& points_of = Sjis("点,▽");
  static const std::string& honorific = Sjis("さん)");
  return "(HI:" + FormatScore(tmy.hi_score) + points_of + tmy.name + honorific;
}

void ShowScore(Game& game) {
  int32_t& score = game.state.score;
  score = WeightedScore(game.state, game.random.Random(10));
  if (score < 0) score = 0;
  game.screen.SetCaption(Control::score_l, ScoreLabel(score));
  game.screen.SetCaption(Control::hi_l, BestScoreLabel(game.state.tmy));
  // The label above shows the score before this cap; the record test and the
  // record entry use the capped one.
  if (score > kScoreCap) score = kScoreCap;
  if (score > kGaugeSmallMax) {
    game.screen.SetGauge(Control::score_ll, kGaugeLargeMax, score);
    game.screen.SetGaugeColours(Control::score_ll, colour::kRed, colour::kLightRed);
  } else {
    game.screen.SetGauge(Control::score_ll, kGaugeSmallMax, score);
    game.screen.SetGaugeColours(Control::score_ll, colour::kBlue, colour::kSkyBlue);
  }
}

}  // namespace pelun3
