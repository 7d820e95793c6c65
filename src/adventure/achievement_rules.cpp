// The counter caps and the title flags.
#include "adventure/achievement_rules.h"

#include <array>

namespace pelun3 {

namespace {

// Pointers to members let one loop read a number of Tmy and write a flag of its nested
// Achievements, so a new title needs only a new row.
struct TitleTest {
  int32_t Tmy::*value;
  int32_t above;
  int32_t Achievements::*flag;
};

constexpr std::array<TitleTest, 6> kTitleTests{{
    {&Tmy::stat_str, 20, &Achievements::sword_master},
    {&Tmy::stat_int, 20, &Achievements::magic_master},
    {&Tmy::stat_adx, 20, &Achievements::speed_cat},
    {&Tmy::rare, 30, &Achievements::treasure_hunter},
    {&Tmy::nakama, 30, &Achievements::hero_title},
    {&Tmy::gold, 9999, &Achievements::gold_king},
}};

}  // namespace

void CapAchievementCounters(Achievements& achievements) {
  for (int32_t* counter :
       {&achievements.fuwa_count, &achievements.enen_count, &achievements.angel_count}) {
    // RefreshStatus caps before it saves at the run's end, so a count of 100 is written as 99.
    if (*counter > kCounterCap) *counter = kCounterCap;
  }
}

void RaiseTitleFlags(Tmy& tmy) {
  for (const TitleTest& test : kTitleTests) {
    // Strictly above: stat_str 20 leaves its flag alone, 21 sets it.
    if (tmy.*test.value > test.above) tmy.achievements.*test.flag = 1;
  }
}

}  // namespace pelun3
