// The new-game set-up and the number comparison shared by the adventure tests.
#include "adventure/adventure_fixture.h"

#include "state/hero_start.h"

namespace pelun3::testing {

void StartRunInProgress(Game& game, FakeScreen& screen) {
  PutHeroAtStart(game.state);
  game.state.phase = RunPhase::kRunInProgress;
  screen.SetTimer(Timer::Timer3, false);
  screen.SetTimer(Timer::Timer2, true);
  screen.SetTimer(Timer::Timer1, true);
  // Enabling says nothing of visibility: whether the training button is shown is left as the
  // window has it, and the turn tests check that separately.
  for (Control c :
       {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b, Control::shop_b}) {
    screen.SetEnabled(c, true);
  }
}

// The fields are listed by hand, so a number added to Tmy or Achievements needs a line here, or
// tests would pass although it differs. EXPECT rather than ASSERT lets one run report every listed
// field that differs.
void ExpectSameNumbers(const Tmy& expected, const Tmy& actual) {
  // A failure is reported at the line inside this lambda whichever field it concerns, so the
  // streamed name is what identifies it.
  const auto same = [](const char* field, int32_t want, int32_t got) {
    EXPECT_EQ(want, got) << field;
  };
  same("gold", expected.gold, actual.gold);
  same("lv", expected.lv, actual.lv);
  same("max_hp", expected.max_hp, actual.max_hp);
  same("max_mp", expected.max_mp, actual.max_mp);
  same("hp", expected.hp, actual.hp);
  same("mp", expected.mp, actual.mp);
  same("stat_str", expected.stat_str, actual.stat_str);
  same("stat_int", expected.stat_int, actual.stat_int);
  same("stat_vit", expected.stat_vit, actual.stat_vit);
  same("stat_adx", expected.stat_adx, actual.stat_adx);
  same("item_total", expected.item_total, actual.item_total);
  same("map_no", expected.map_no, actual.map_no);
  same("exp", expected.exp, actual.exp);
  same("rare", expected.rare, actual.rare);
  same("hi_score", expected.hi_score, actual.hi_score);
  same("nakama", expected.nakama, actual.nakama);
  same("days_left", expected.days_left, actual.days_left);
  const Achievements& a = expected.achievements;
  const Achievements& b = actual.achievements;
  same("fuwa_count", a.fuwa_count, b.fuwa_count);
  same("enen_count", a.enen_count, b.enen_count);
  same("angel_count", a.angel_count, b.angel_count);
  same("gold_king", a.gold_king, b.gold_king);
  same("treasure_hunter", a.treasure_hunter, b.treasure_hunter);
  same("sword_master", a.sword_master, b.sword_master);
  same("magic_master", a.magic_master, b.magic_master);
  same("speed_cat", a.speed_cat, b.speed_cat);
  same("hero_title", a.hero_title, b.hero_title);
  for (size_t i = 0; i < expected.item_count.size(); ++i) {
    EXPECT_EQ(expected.item_count[i], actual.item_count[i]) << "item_count[" << i << "]";
  }
}

// Runs before the constructors of derived fixtures, which can then fill tables or change numbers
// on a run already in progress.
AdventureTest::AdventureTest() { StartRunInProgress(game, screen); }

}  // namespace pelun3::testing
