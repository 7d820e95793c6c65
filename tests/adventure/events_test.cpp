// The 28 events: for every inner roll of every group, the sound, the picture,
// the colour, the message byte for byte and the changes; then the formulas
// (damage, the witch's halving, the castle's one and a half) at their
// boundaries, the boss's map name, and events that find an empty table.
#include "adventure/events.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/adventure_fixture.h"
#include "state/game_error.h"
#include "state/hero_start.h"
#include "state/sjis.h"

namespace pelun3 {
namespace {

using testing::ExpectSameNumbers;
using testing::FakeScreen;
using testing::ScriptedRandom;

using Draws = std::vector<std::pair<int32_t, int32_t>>;

// The hero every event of the table meets: strong enough to disarm both traps.
void SetUpHero(Game& game) {
  // Comes first, since the lines after it replace some of the numbers it sets. Those not replaced
  // keep their new-game values, among them hp 10 and map_no 0, on which rows such as the witch's
  // halving and the boss's next map rely.
  PutHeroAtStart(game.state);
  Tmy& tmy = game.state.tmy;
  // Level 3 against vitality 1 makes the three attackers hit differently: 3 - 1 = 2 for the enemy,
  // 3 + 2 - 1 = 4 for the extra enemy and 3 + 3 - 1 = 5 for the boss, so a row notices one formula
  // used in place of another.
  tmy.lv = 3;
  tmy.stat_vit = 1;
  tmy.stat_adx = 1;
  // The hard trap takes 2 of these and the plain one 1, so the table's trap rows need no damage
  // draw.
  tmy.mp = 5;
  tmy.gold = 10;
  tmy.days_left = 100;
  game.tables.item_names[7] = Sjis("やくそう");
  game.tables.rare_names[4] = Sjis("りゅうのうろこ");
  game.tables.nakama_names[2] = Sjis("ポチ");
  game.tables.map_names[1] = Sjis("かぜ");
}

// Has to match the fake window's own log format character for character, "Colour 255,255,255" for
// white, because the tests compare whole strings.
std::string ColourEntry(Rgb c) {
  return "Colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// One outcome of an event: what selects it (group, inner roll, scripted draws), what the window
// receives, and how the numbers change. An inner roll with two outcomes gets two rows that differ
// in their first draw.
struct EventRow {
  const char* name;
  EventGroup group;
  // Inner rolls that share this one outcome; the test runs the row once for each of them.
  std::vector<int32_t> rolls;
  // Pairs of range and answer, in the order the event asks for them. The inner roll itself is not
  // among them, since RunEvent takes it as an argument.
  Draws draws;
  const char* sound;  // nullptr for none
  const char* picture;
  std::optional<Rgb> colour;  // none: the turn's white is left
  const char* message;        // UTF-8, numbers and names included
  // Applied to a copy of the state the event starts from, so a row states differences, and any
  // compared number it leaves out must stay unchanged.
  std::function<void(GameState&)> changes;
};

// Four instantiations below, one for fights, one for both trap groups, one for blessings and one
// for wonders, feed the same test body; a further outcome needs a row and no new code.
class EventTableTest : public ::testing::TestWithParam<EventRow> {};

// Scripted draws that also write themselves into the screen's log, so that a
// test sees where among the presentation steps each draw falls.
class DrawsInTheLog final : public RandomSource {
 public:
  // Keeps references, so the window and the script must outlive this object; the test declares
  // both before it.
  DrawsInTheLog(FakeScreen& screen, ScriptedRandom& draws) : screen_(screen), draws_(draws) {}
  int32_t Random(int32_t n) override {
    // Logged before the draw is answered, and with its range rather than its answer: a Random(4)
    // leaves "Random 4" between the window's own entries.
    screen_.log.push_back("Random " + std::to_string(n));
    return draws_.Random(n);
  }
  void SeedFromTimeOfDay() override { draws_.SeedFromTimeOfDay(); }

 private:
  FakeScreen& screen_;
  ScriptedRandom& draws_;
};

// Fuwa-Fuwa and En-En draw whether they give their gift after their aqua is
// set: picture, colour, draw, message.
TEST(CreatureEvents, SetTheirColourBeforeTheirDraw) {
  // chances serves twice, as the range the script expects and as the number in the expected log
  // entry.
  const struct {
    const char* what;
    int32_t roll;
    int32_t chances;
    const char* picture;
    const char* message;
  } rows[] = {
      {"Fuwa-Fuwa", 5, 4, "fuwa.bmp", "フワフワがいた！\rフワフワは手をふっている････"},
      {"En-En", 6, 5, "enen.bmp", "エンエンがいた！\rエンエンは驚いているようだ････"},
  };
  for (const auto& row : rows) {
    FakeScreen screen;
    // One scripted draw, answered 1. The gift comes at answer 0, so both creatures take the branch
    // without one, and the message is the waving or the surprised one.
    ScriptedRandom draws{{row.chances, 1}};
    DrawsInTheLog random(screen, draws);
    Game game(screen, random);
    SetUpHero(game);

    RunEvent(game, EventGroup::kBlessing, row.roll);

    // Comparing the whole log fixes the draw's place after the colour and before the text.
    // EventTableTest cannot see this, as its script does not write into the log.
    EXPECT_EQ(screen.log, (std::vector<std::string>{
                              "PlayWave 2.wav", std::string("LoadPicture ") + row.picture,
                              ColourEntry(colour::kAqua), "Random " + std::to_string(row.chances),
                              "ShowText " + Sjis(row.message)}))
        << row.what;
  }
}

TEST_P(EventTableTest, PresentsInOrderThenChanges) {
  const EventRow& row = GetParam();
  for (int32_t roll : row.rolls) {
    SCOPED_TRACE("inner roll " + std::to_string(roll));
    // A fresh window, script and game for each roll: changes made under one roll cannot carry over
    // into the next, and the row's draws are queued again.
    FakeScreen screen;
    ScriptedRandom random;
    for (const auto& [n, value] : row.draws) random.Expect(n, value);
    Game game(screen, random);
    SetUpHero(game);
    // The expected state starts as a copy of the real one, taken after the set-up and before
    // RunEvent, so the two can differ by the row's changes alone.
    GameState expected = game.state;
    row.changes(expected);

    RunEvent(game, row.group, roll);

    std::vector<std::string> log;
    // Built in presentation order, with the sound and the colour left out where the row has none.
    // An empty field thus demands that the step be absent, since an extra log entry breaks the
    // equality as well.
    if (row.sound != nullptr) log.push_back(std::string("PlayWave ") + row.sound);
    log.push_back(std::string("LoadPicture ") + row.picture);
    if (row.colour) log.push_back(ColourEntry(*row.colour));
    log.push_back("ShowText " + Sjis(row.message));
    EXPECT_EQ(screen.log, log);
    ExpectSameNumbers(expected.tmy, game.state.tmy);
    // enen_boost lives in GameState, outside the Tmy record that ExpectSameNumbers compares, so it
    // needs a check of its own.
    EXPECT_EQ(expected.enen_boost, game.state.enen_boost);
  }
}

// The rows cover inner rolls 0 to 18. Rolls 17 and 18 appear twice because their first draw picks
// the outcome: for 17 a Random(5) of 0 beats the rare enemy and a 4 lets it flee; for 18 a
// Random(2) of 0 beats the witch and a 1 has her cast her spell.
INSTANTIATE_TEST_SUITE_P(
    Fight, EventTableTest,
    ::testing::Values(
        EventRow{
            "EnemyDefeatedGold",
            EventGroup::kFight,
            {0, 1, 2, 3, 4},
            {{5, 3}},
            "teki.wav",
            "teki.bmp",
            std::nullopt,
            "敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\rお金11円かくとく！",
            [](GameState& s) {
              s.tmy.exp += 1;
              // The scripted answer 3 to Random(5) makes the find 11 gold, taking the hero from 10
              // to 21.
              s.tmy.gold += 11;
            }},
        EventRow{"Nightfall",
                 EventGroup::kFight,
                 {5, 16},
                 {},
                 "hi.wav",
                 "hi.bmp",
                 std::nullopt,
                 "日が暮れた",
                 [](GameState& s) { s.tmy.days_left -= 5; }},
        EventRow{"EnemyAttack",
                 EventGroup::kFight,
                 {6, 9, 10},
                 {},
                 "teki.wav",
                 "teki.bmp",
                 colour::kRed,
                 "敵が現れた!!\r敵の攻撃!!\r2ダメージ受けた！",
                 [](GameState& s) { s.tmy.hp -= 2; }},
        EventRow{"EnemyDefeatedItem",
                 EventGroup::kFight,
                 {7, 8},
                 {{255, 7}},
                 "teki.wav",
                 "teki.bmp",
                 std::nullopt,
                 "敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!"
                 "\r経験値1かくとく！\r【やくそう】を見つけた!!",
                 [](GameState& s) {
                   s.tmy.exp += 1;
                   // item_total is compared too and is not raised here, so the event must leave
                   // the total alone and move just the count of the line drawn.
                   s.tmy.item_count[7] += 1;
                 }},
        EventRow{"BossDefeated",
                 EventGroup::kFight,
                 {11},
                 {},
                 "boss.wav",
                 "boss.bmp",
                 std::nullopt,
                 "ボスが現れた!!\rあなたの攻撃\rボスをコナゴナにした!!\r経験値を10かくとく！\r"
                 "NEXTMAP【かぜのほこら】に入った!!",
                 [](GameState& s) {
                   // The hero goes from map 0 to map 1, whose name is the one in the message, and
                   // from 100 days to 90.
                   s.tmy.map_no += 1;
                   s.tmy.exp += 10;
                   s.tmy.days_left -= 10;
                 }},
        EventRow{"ExtraDefeated",
                 EventGroup::kFight,
                 {12},
                 {{255, 4}},
                 "ex.wav",
                 "ex.bmp",
                 std::nullopt,
                 "ＥＸＴＲＡエネミーが現れた!!\rあなたの攻撃\rなんとかやっつけた!!"
                 "\r経験値を5かくとく！\r"
                 "レアitem【りゅうのうろこ】を見つけた!!",
                 [](GameState& s) {
                   s.tmy.exp += 5;
                   // The answer 4 picks the name in the message. The record keeps no count by line
                   // for rare items, just this total.
                   s.tmy.rare += 1;
                 }},
        EventRow{"ExtraAttack",
                 EventGroup::kFight,
                 {13},
                 {},
                 "ex.wav",
                 "ex.bmp",
                 colour::kRed,
                 "ＥＸＴＲＡエネミーが現れた!!\r敵の攻撃!!\r4ダメージ受けた！",
                 [](GameState& s) { s.tmy.hp -= 4; }},
        EventRow{"BossAttack",
                 EventGroup::kFight,
                 {14},
                 {},
                 "boss.wav",
                 "boss.bmp",
                 colour::kRed,
                 "ボスが現れた!!\rボスの攻撃!!\r5ダメージ受けた！",
                 [](GameState& s) { s.tmy.hp -= 5; }},
        EventRow{"Dodged",
                 EventGroup::kFight,
                 {15},
                 {},
                 "teki.wav",
                 "teki.bmp",
                 std::nullopt,
                 "敵が現れた!!\r敵の攻撃!!\rすばやく交わした!!\r経験値1かくとく！",
                 [](GameState& s) { s.tmy.exp += 1; }},
        EventRow{"RareEnemyBeaten",
                 EventGroup::kFight,
                 {17},
                 {{5, 0}, {5, 2}},
                 "teki.wav",
                 "ene2.bmp",
                 std::nullopt,
                 "珍しい敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!"
                 "\rなんと経験値20も獲得！\rお金10円かくとく！",
                 [](GameState& s) {
                   s.tmy.exp += 20;
                   // Two Random(5) draws follow each other here: the 0 wins the fight, then the 2
                   // settles the gold at 10. Their order in the script therefore matters, although
                   // their ranges are the same.
                   s.tmy.gold += 10;
                 }},
        EventRow{"RareEnemyFlees",
                 EventGroup::kFight,
                 {17},
                 {{5, 4}},
                 "teki.wav",
                 "ene2.bmp",
                 std::nullopt,
                 "珍しい敵が現れた!!\rだが、ものすごい速さで逃げて行った!!",
                 [](GameState&) {}},
        EventRow{
            "WitchBeaten",
            EventGroup::kFight,
            {18},
            {{2, 0}, {5, 4}},
            "teki.wav",
            "ene3.bmp",
            std::nullopt,
            "魔女が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\rお金20円かくとく！",
            [](GameState& s) {
              s.tmy.exp += 1;
              // This win takes two draws as well, Random(2) answered 0 for the victory and
              // Random(5) answered 4 for the 20 gold.
              s.tmy.gold += 20;
            }},
        EventRow{"WitchSpell",
                 EventGroup::kFight,
                 {18},
                 {{2, 1}},
                 "teki.wav",
                 "ene3.bmp",
                 colour::kRed,
                 "魔女が現れた!!\r魔法をかけられた!!\rHPが半分になった",
                 [](GameState& s) { s.tmy.hp = 6; }}),
    testing::RowName());

// In both groups inner roll 0 is the trap and 1 the chest. This hero can pay for either trap, so
// the springing side is left to DamageTest and TrapMpTest, which set mp themselves.
INSTANTIATE_TEST_SUITE_P(
    Traps, EventTableTest,
    ::testing::Values(
        EventRow{"HardTrapDisarmed",
                 EventGroup::kHardTrap,
                 {0},
                 {},
                 "wana.wav",
                 "wana2.bmp",
                 std::nullopt,
                 "凶暴なワナがあった!!\rワナを解除した!!\rMPを2消費した\r経験値が2増えた",
                 [](GameState& s) {
                   s.tmy.exp += 2;
                   // MP goes from 5 to 3 while experience rises by the same 2; the plain trap
                   // below trades 1 for 1.
                   s.tmy.mp -= 2;
                 }},
        EventRow{"EmptyChest",
                 EventGroup::kHardTrap,
                 {1},
                 {},
                 "takara.wav",
                 "kara.bmp",
                 std::nullopt,
                 "宝箱を発見した!!\r空だった････",
                 [](GameState&) {}},
        EventRow{"TrapDisarmed",
                 EventGroup::kTrap,
                 {0},
                 {},
                 "wana.wav",
                 "wana.bmp",
                 std::nullopt,
                 "ワナがあった!!\rワナを解除した!!\rMPを1消費した\r経験値が1増えた",
                 [](GameState& s) {
                   s.tmy.exp += 1;
                   s.tmy.mp -= 1;
                 }},
        EventRow{"TreasureChest",
                 EventGroup::kTrap,
                 {1},
                 {{255, 7}},
                 "takara.wav",
                 "takara.bmp",
                 std::nullopt,
                 "宝箱を発見した!!\r【やくそう】を手に入れた!!",
                 [](GameState& s) { s.tmy.item_count[7] += 1; }}),
    testing::RowName());

// Rolls 0 to 6, with two rows each for 5 and 6: the creatures give their gift at answer 0, and the
// rows without a gift script a 3 and a 1. RareItem is the one row without aqua, so its log must
// hold no colour entry.
INSTANTIATE_TEST_SUITE_P(
    Blessings, EventTableTest,
    ::testing::Values(EventRow{"ShrineOfLife",
                               EventGroup::kBlessing,
                               {0},
                               {},
                               "hakken.wav",
                               "hokora.bmp",
                               colour::kAqua,
                               "しんぴのほこらを見つけた！\r最大Hpが1上がった",
                               [](GameState& s) { s.tmy.max_hp += 1; }},
                      EventRow{"ShrineOfMagic",
                               EventGroup::kBlessing,
                               {1},
                               {},
                               "hakken.wav",
                               "hokora.bmp",
                               colour::kAqua,
                               "しんぴのほこらを見つけた！\r最大Mpが1上がった",
                               [](GameState& s) { s.tmy.max_mp += 1; }},
                      // hp may stand above max_hp until the closing refresh caps it.
                      EventRow{"GoddessSpring",
                               EventGroup::kBlessing,
                               {2},
                               {},
                               "hp.wav",
                               "megami.bmp",
                               colour::kAqua,
                               "女神様の泉を見つけた！\rHpが5回復した!!",
                               [](GameState& s) { s.tmy.hp += 5; }},
                      EventRow{"DemonLordSpring",
                               EventGroup::kBlessing,
                               {3},
                               {},
                               "hp.wav",
                               "majin.bmp",
                               colour::kAqua,
                               "魔人様の泉を見つけた！\rMpが5回復した!!",
                               [](GameState& s) { s.tmy.mp += 5; }},
                      EventRow{"RareItem",
                               EventGroup::kBlessing,
                               {4},
                               {{255, 4}},
                               "takara.wav",
                               "rea.bmp",
                               std::nullopt,
                               "レアitem【りゅうのうろこ】を見つけた!!",
                               [](GameState& s) { s.tmy.rare += 1; }},
                      // Line 99 of item_names is empty here: the pebbles come all the same.
                      EventRow{
                          "FuwaFuwaGives",
                          EventGroup::kBlessing,
                          {5},
                          {{4, 0}},
                          "2.wav",
                          "fuwa.bmp",
                          colour::kAqua,
                          "フワフワがいた！\rフワフワは石っころを５個くれた!!\rITEMが５こ増えた!!",
                          [](GameState& s) {
                            // The line is fixed at 99, so the single draw, Random(4), decides
                            // about the gift and none picks an item. The achievement counter rises
                            // with a gift alone: FuwaFuwaWaves leaves it unchanged.
                            s.tmy.item_count[99] += 5;
                            s.tmy.achievements.fuwa_count += 1;
                          }},
                      EventRow{"FuwaFuwaWaves",
                               EventGroup::kBlessing,
                               {5},
                               {{4, 3}},
                               "2.wav",
                               "fuwa.bmp",
                               colour::kAqua,
                               "フワフワがいた！\rフワフワは手をふっている････",
                               [](GameState&) {}},
                      EventRow{"EnEnBoosts",
                               EventGroup::kBlessing,
                               {6},
                               {{5, 0}},
                               "2.wav",
                               "enen.bmp",
                               colour::kAqua,
                               "エンエンがいた！\rエンエンは、アナタのLVを一時的に3倍にした!!",
                               [](GameState& s) {
                                 // Assigned, not added; EnEnRestartsARunningBoost checks the
                                 // difference from a boost of 3.
                                 s.enen_boost = 10;
                                 s.tmy.achievements.enen_count += 1;
                               }},
                      EventRow{"EnEnIsSurprised",
                               EventGroup::kBlessing,
                               {6},
                               {{5, 1}},
                               "2.wav",
                               "enen.bmp",
                               colour::kAqua,
                               "エンエンがいた！\rエンエンは驚いているようだ････",
                               [](GameState&) {}}),
    testing::RowName());

// Rolls 0 to 8, the first six in pairs that share an outcome. The companion is the one wonder with
// a draw, the Random(255) that picks the name. Days can rise as well as fall: the time castle
// takes the hero from 100 to 110.
INSTANTIATE_TEST_SUITE_P(
    Wonders, EventTableTest,
    ::testing::Values(EventRow{"DreamCastle",
                               EventGroup::kWonder,
                               {0, 1},
                               {},
                               "zaru.wav",
                               "zaru.bmp",
                               colour::kYellow,
                               "夢のザルバロス城を発見した！\rお金が1.5倍になった!!",
                               [](GameState& s) {
                                 // 10 + 5 = 15, written as the final amount because the growth
                                 // depends on the gold held.
                                 s.tmy.gold = 15;
                                 s.tmy.days_left -= 10;
                               }},
                      EventRow{"Nothing",
                               EventGroup::kWonder,
                               {2, 3},
                               {},
                               nullptr,
                               "black.bmp",
                               std::nullopt,
                               "なにもおきなかった。",
                               [](GameState& s) { s.tmy.days_left -= 1; }},
                      EventRow{"FleeingEnemy",
                               EventGroup::kWonder,
                               {4, 5},
                               {},
                               "teki.wav",
                               "teki.bmp",
                               std::nullopt,
                               "敵が現れた!!\r敵は逃げて行った!!\rお金を5円拾った",
                               [](GameState& s) { s.tmy.gold += 5; }},
                      EventRow{"Companion",
                               EventGroup::kWonder,
                               {6},
                               {{255, 2}},
                               "nakama.wav",
                               "nakama.bmp",
                               std::nullopt,
                               "ポチが仲間になった!!",
                               [](GameState& s) {
                                 s.tmy.nakama += 1;
                                 s.tmy.days_left -= 10;
                               }},
                      EventRow{"TimeCastle",
                               EventGroup::kWonder,
                               {7},
                               {},
                               "toki.wav",
                               "toki.bmp",
                               colour::kYellow,
                               "幻の時間城を発見した!!\r時間が１０日さかのぼった!!",
                               [](GameState& s) { s.tmy.days_left += 10; }},
                      EventRow{"Meeting",
                               EventGroup::kWonder,
                               {8},
                               {},
                               "zaru.wav",
                               "zaru2.bmp",
                               colour::kYellow,
                               "なんと儚きザルバロスにであった！\rお金を100くれた!!",
                               [](GameState& s) {
                                 // A fixed gift, unlike the castle's: gold goes from 10 to 110,
                                 // and days from 100 to 95.
                                 s.tmy.gold += 100;
                                 s.tmy.days_left -= 5;
                               }}),
    testing::RowName());

TEST(EventGroups, CategoryRollsAndInnerRollRanges) {
  // Category rolls come from Random(11), so they run from 0 to 10. A fight's span is given by its
  // two ends, 0 and 5; the other groups have one or two rolls, listed in full.
  const std::vector<std::pair<int32_t, EventGroup>> categories{
      {0, EventGroup::kFight},  {5, EventGroup::kFight}, {6, EventGroup::kHardTrap},
      {7, EventGroup::kTrap},   {8, EventGroup::kTrap},  {9, EventGroup::kBlessing},
      {10, EventGroup::kWonder}};
  for (const auto& [roll, group] : categories) {
    EXPECT_EQ(GroupOfCategoryRoll(roll), group) << "category roll " << roll;
  }
  // Each range is one more than the highest inner roll in the tables above: 19 for a fight's 0 to
  // 18, 9 for a wonder's 0 to 8. An outcome added under a new roll has to raise its group's range,
  // or the turn would not draw it.
  EXPECT_EQ(InnerRollRange(EventGroup::kFight), 19);
  EXPECT_EQ(InnerRollRange(EventGroup::kHardTrap), 2);
  EXPECT_EQ(InnerRollRange(EventGroup::kTrap), 2);
  EXPECT_EQ(InnerRollRange(EventGroup::kBlessing), 7);
  EXPECT_EQ(InnerRollRange(EventGroup::kWonder), 9);
}

// One event on the fake window, for the formula tables below.
class OneEventTest : public testing::AdventureTest {
 protected:
  // The first text shown. When the event showed none, at throws and the test fails there, instead
  // of reading past the end.
  std::string Message() const { return screen.ShownTexts().at(0); }
};

// One hit: the event, the numbers its formula reads and the damage expected. Fights set the level
// against stat_vit, traps against stat_adx, and the rows leave the other stat at 0.
struct DamageRow {
  const char* name;
  EventGroup group;
  int32_t roll;
  int32_t lv;
  int32_t stat_vit;
  int32_t stat_adx;
  // Must be set in trap rows, as the test dereferences it for those two groups. Fight rows leave
  // it empty because their damage takes no draw.
  std::optional<int32_t> spread_draw;  // the traps' Random(3) or Random(2)
  // The damage after the floor of 1, which is also the number the message prints.
  int32_t damage;
  const char* text_before;  // UTF-8
  const char* text_after;
};

class DamageTest : public OneEventTest, public ::testing::WithParamInterface<DamageRow> {};

// The rows fit these formulas, with a result below 1 raised to 1: level - vitality for the enemy,
// 2 more for the extra enemy, 3 more for the boss; 2 * level + draw - agility for the hard trap;
// level + 1 + draw - agility for the plain one. At level 10 and vitality 3 the fights give 7, 9
// and 10. At level 4, agility 1 and the highest draw the traps give 8 + 2 - 1 = 9 and 4 + 1 + 1 -
// 1 = 5.
TEST_P(DamageTest, LowersHpByTheFormulaButAtLeastOne) {
  const DamageRow& row = GetParam();
  tmy.lv = row.lv;
  tmy.stat_vit = row.stat_vit;
  tmy.stat_adx = row.stat_adx;
  // Without MP either trap springs, which is the branch that does damage.
  tmy.mp = 0;
  game.state.enen_boost = 5;  // the shown, tripled level plays no part
  // The ranges differ: the hard trap's answer runs from 0 to 2, the plain one's from 0 to 1. A
  // fight queues nothing.
  if (row.group == EventGroup::kHardTrap) random.Expect(3, *row.spread_draw);
  if (row.group == EventGroup::kTrap) random.Expect(2, *row.spread_draw);
  RunEvent(game, row.group, row.roll);
  // The hero starts with 10 HP, and the event puts no floor under them: for a damage of INT32_MAX
  // the test expects 10 - 2147483647 = -2147483637.
  EXPECT_EQ(tmy.hp, 10 - row.damage);
  // The number is joined as plain digits, which are the same bytes in Shift-JIS as in UTF-8.
  EXPECT_EQ(Message(), Sjis(row.text_before) + std::to_string(row.damage) + Sjis(row.text_after));
  EXPECT_EQ(screen.message_colour, colour::kRed);
}

// Message openings up to the damage number, one for each attacker or trap. The words after the
// number differ too: fights end in kTaken and traps in kSuffered, so the two are not
// interchangeable.
constexpr const char* kEnemy = "敵が現れた!!\r敵の攻撃!!\r";
constexpr const char* kExtra = "ＥＸＴＲＡエネミーが現れた!!\r敵の攻撃!!\r";
constexpr const char* kBoss = "ボスが現れた!!\rボスの攻撃!!\r";
constexpr const char* kHardTrap = "凶暴なワナがあった!!\rMpが足りない!!\r";
constexpr const char* kTrap = "ワナがあった!!\rMpが足りない!!\r";
constexpr const char* kTaken = "ダメージ受けた！";
constexpr const char* kSuffered = "ダメージうけた";

// The AtLeastOne rows start below the floor: level 1 against vitality 5 gives -4, -2 and -1, the
// two traps give -4 and -6, and each becomes 1. The wrapping rows follow 32-bit arithmetic:
// INT32_MAX + 2 turns negative and becomes 1, INT32_MIN - 1 becomes INT32_MAX, 2 * (1 << 30)
// becomes INT32_MIN, and -2 + 1 - INT32_MIN is exactly INT32_MAX. The floor therefore applies to
// the wrapped result, not to the true one.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamageTest,
    ::testing::Values(
        DamageRow{"EnemyAtLeastOne", EventGroup::kFight, 6, 1, 5, 0, {}, 1, kEnemy, kTaken},
        DamageRow{"ExtraAtLeastOne", EventGroup::kFight, 13, 1, 5, 0, {}, 1, kExtra, kTaken},
        DamageRow{"BossAtLeastOne", EventGroup::kFight, 14, 1, 5, 0, {}, 1, kBoss, kTaken},
        DamageRow{"Enemy", EventGroup::kFight, 6, 10, 3, 0, {}, 7, kEnemy, kTaken},
        DamageRow{"Extra", EventGroup::kFight, 13, 10, 3, 0, {}, 9, kExtra, kTaken},
        DamageRow{"Boss", EventGroup::kFight, 14, 10, 3, 0, {}, 10, kBoss, kTaken},
        DamageRow{"HardTrapAtLeastOne", EventGroup::kHardTrap, 0, 2, 0, 10, 2, 1, kHardTrap,
                  kSuffered},
        DamageRow{"TrapAtLeastOne", EventGroup::kTrap, 0, 2, 0, 10, 1, 1, kTrap, kSuffered},
        DamageRow{"HardTrap", EventGroup::kHardTrap, 0, 4, 0, 1, 2, 9, kHardTrap, kSuffered},
        DamageRow{"HardTrapLowDraw", EventGroup::kHardTrap, 0, 4, 0, 1, 0, 7, kHardTrap, kSuffered},
        DamageRow{"Trap", EventGroup::kTrap, 0, 4, 0, 1, 1, 5, kTrap, kSuffered},
        DamageRow{"TrapLowDraw", EventGroup::kTrap, 0, 4, 0, 1, 0, 4, kTrap, kSuffered},
        // Far beyond any run the formulas wrap round like every game number.
        DamageRow{"ExtraAtTheTopLevelWrapsToAtLeastOne",
                  EventGroup::kFight,
                  13,
                  INT32_MAX,
                  0,
                  0,
                  {},
                  1,
                  kExtra,
                  kTaken},
        DamageRow{"EnemyAtTheLowestLevelWrapsToTheTop",
                  EventGroup::kFight,
                  6,
                  INT32_MIN,
                  1,
                  0,
                  {},
                  INT32_MAX,
                  kEnemy,
                  kTaken},
        DamageRow{"BossAgainstTheLowestVitalityWrapsToAtLeastOne",
                  EventGroup::kFight,
                  14,
                  0,
                  INT32_MIN,
                  0,
                  {},
                  1,
                  kBoss,
                  kTaken},
        DamageRow{"HardTrapAtAHugeLevelWrapsToAtLeastOne", EventGroup::kHardTrap, 0, 1 << 30, 0, 0,
                  2, 1, kHardTrap, kSuffered},
        DamageRow{"TrapAtTheTopLevelWrapsToAtLeastOne", EventGroup::kTrap, 0, INT32_MAX, 0, 0, 0, 1,
                  kTrap, kSuffered},
        DamageRow{"TrapAgainstTheLowestAgilityWrapsToTheTop", EventGroup::kTrap, 0, -2, 0,
                  INT32_MIN, 0, INT32_MAX, kTrap, kSuffered}),
    testing::RowName());

// A trap met with a given MP, with one row on either side of each trap's price.
struct MpRow {
  const char* name;
  EventGroup group;
  int32_t mp;
  bool disarmed;
  int32_t mp_after;
};

class TrapMpTest : public OneEventTest, public ::testing::WithParamInterface<MpRow> {};

TEST_P(TrapMpTest, DisarmedOnlyWithEnoughMp) {
  const MpRow& row = GetParam();
  tmy.mp = row.mp;
  // A sprung trap draws the spread of its damage, while a disarmed one makes no draw, so nothing
  // is queued for it.
  if (!row.disarmed) random.Expect(row.group == EventGroup::kHardTrap ? 3 : 2, 0);
  RunEvent(game, row.group, 0);
  EXPECT_EQ(tmy.mp, row.mp_after);
  // A sprung trap does at least 1 damage, so hp below the starting 10 shows that it sprang,
  // whatever the draw and the stats.
  EXPECT_EQ(tmy.hp < 10, !row.disarmed);
}

// The price is 2 MP for the hard trap and 1 for the plain one, and paying it exactly leaves 0. A
// trap that springs takes no MP: the hard trap met with 1 leaves that 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrapMpTest,
    ::testing::Values(MpRow{"HardTrapAtOneMpSprings", EventGroup::kHardTrap, 1, false, 1},
                      MpRow{"HardTrapAtTwoMpIsDisarmed", EventGroup::kHardTrap, 2, true, 0},
                      MpRow{"TrapAtOneMpIsDisarmed", EventGroup::kTrap, 1, true, 0},
                      MpRow{"TrapAtZeroMpSprings", EventGroup::kTrap, 0, false, 0}),
    testing::RowName());

// Shared by two tests: hp before and after the witch's spell, and gold before and after the dream
// castle.
struct ValueRow {
  int32_t before;
  int32_t after;
};

class WitchHalvingTest : public OneEventTest, public ::testing::WithParamInterface<ValueRow> {};

TEST_P(WitchHalvingTest, LeavesHpDivTwoPlusOne) {
  tmy.hp = GetParam().before;
  // Answer 1 has the witch cast her spell; 0 would be the win, which needs a gold draw that is not
  // queued here.
  random.Expect(2, 1);
  RunEvent(game, EventGroup::kFight, 18);
  EXPECT_EQ(tmy.hp, GetParam().after);
}

// The rows fit hp / 2 + 1 with division towards zero: 11 gives 5 + 1 = 6, and -5 gives -2 + 1 =
// -1, where rounding down would give -2. The spell thus leaves 1 and 2 as they are and lifts 0 to
// 1. Halving before adding keeps INT32_MAX in range: 1073741823 + 1 = 1073741824.
INSTANTIATE_TEST_SUITE_P(Rows, WitchHalvingTest,
                         ::testing::Values(ValueRow{1, 1}, ValueRow{2, 2}, ValueRow{3, 2},
                                           ValueRow{10, 6}, ValueRow{11, 6}, ValueRow{0, 1},
                                           ValueRow{-5, -1}, ValueRow{INT32_MAX, 1073741824},
                                           ValueRow{INT32_MIN, -1073741823}));

class DreamCastleTest : public OneEventTest, public ::testing::WithParamInterface<ValueRow> {};

// The rows fit gold + (gold + 1) / 2: 3 gives 3 + 2 = 5 and 11 gives 11 + 6 = 17. For INT32_MAX
// the inner sum wraps to INT32_MIN, whose half is -(1 << 30), hence the amount in the last row.
// Doubling the gold and subtracting half of it agrees on the small rows but wraps to another value
// there.
TEST_P(DreamCastleTest, GrowsGoldByHalfRoundedUp) {
  tmy.gold = GetParam().before;
  RunEvent(game, EventGroup::kWonder, 0);
  EXPECT_EQ(tmy.gold, GetParam().after);
}

// The last row: a gold far beyond any run wraps round instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Rows, DreamCastleTest,
                         ::testing::Values(ValueRow{0, 0}, ValueRow{1, 2}, ValueRow{2, 3},
                                           ValueRow{3, 5}, ValueRow{10, 15}, ValueRow{11, 17},
                                           ValueRow{INT32_MAX, INT32_MAX - (1 << 30)}));

// map_no is the map the hero stands on, named_line the line of map_names whose name the message
// must carry.
struct BossMapRow {
  int32_t map_no;
  int32_t named_line;
};

class BossMapTest : public OneEventTest, public ::testing::WithParamInterface<BossMapRow> {};

// The boss names the map being entered, never a line past the table's end.
TEST_P(BossMapTest, NamesTheNextMap) {
  // Each line is named after its own number, so the message tells which line was read.
  for (int32_t line = 0; line < kTableLines; ++line) {
    game.tables.map_names[static_cast<size_t>(line)] = "map" + std::to_string(line);
  }
  tmy.map_no = GetParam().map_no;
  RunEvent(game, EventGroup::kFight, 11);
  // The map name stays outside Sjis because its ASCII characters are the same bytes in Shift-JIS.
  EXPECT_EQ(
      Message(),
      Sjis(
          "ボスが現れた!!\rあなたの攻撃\rボスをコナゴナにした!!\r経験値を10かくとく！\rNEXTMAP【") +
          "map" + std::to_string(GetParam().named_line) + Sjis("のほこら】に入った!!"));
}

INSTANTIATE_TEST_SUITE_P(Rows, BossMapTest,
                         ::testing::Values(BossMapRow{0, 1}, BossMapRow{254, 255},
                                           BossMapRow{255, 255}, BossMapRow{1000, 255},
                                           BossMapRow{INT32_MAX, 255}, BossMapRow{-7, 0}));

// With an empty map table, the boss of the first map leads to map 1 and names
// it with an empty name.
TEST_F(OneEventTest, ABossOnTheFirstMapLeadsToMapOneEvenWithoutItsName) {
  // The fixture fills no map names, so the name's place in the message is empty while the fixed
  // words around it remain.
  RunEvent(game, EventGroup::kFight, 11);
  EXPECT_EQ(tmy.map_no, 1);
  EXPECT_EQ(
      Message(),
      Sjis("ボスが現れた!!\rあなたの攻撃\rボスをコナゴナにした!!\r経験値を10かくとく！\rNEXTMAP【"
           "のほこら】に入った!!"));
}

TEST_F(OneEventTest, EnEnRestartsARunningBoost) {
  game.state.enen_boost = 3;
  tmy.achievements.enen_count = 4;
  random.Expect(5, 0);
  RunEvent(game, EventGroup::kBlessing, 6);
  // Set back to 10, where adding to the running 3 would give 13. The counter does add, from 4 to
  // 5.
  EXPECT_EQ(game.state.enen_boost, 10);
  EXPECT_EQ(tmy.achievements.enen_count, 5);
}

// With no line to pick among 0..254, an event names nobody and changes only
// what needs no line: no draw is made and no item is gained.
TEST_F(OneEventTest, AnEventFromAnEmptyTableNamesNothingAndKeepsItsOtherChanges) {
  game.tables.item_names[255] = Sjis("とどかない");
  const struct {
    const char* what;
    EventGroup group;
    int32_t inner_roll;
    std::string message;
    // A pointer to the member that rises by one in this row, so that one loop can check exp,
    // nakama and rare.
    int32_t Tmy::*counted;  // what the event still counts
    int32_t days;           // the days it takes
  } rows[] = {
      {"a find gives no item", EventGroup::kFight, 7,
       Sjis("敵が現れた!!\rあなたの攻撃\r敵を粉砕した!!\r経験値1かくとく！\r【】を見つけた!!"),
       &Tmy::exp, 0},
      {"a companion still joins", EventGroup::kWonder, 6, Sjis("が仲間になった!!"), &Tmy::nakama,
       10},
      {"a rare item is still counted", EventGroup::kBlessing, 4, Sjis("レアitem【】を見つけた!!"),
       &Tmy::rare, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // One game runs the three events in turn, so the values before are read anew on each pass, and
    // the message is taken from the back of the growing list of texts.
    const int32_t counted = tmy.*row.counted;
    const int32_t days_left = tmy.days_left;
    RunEvent(game, row.group, row.inner_roll);
    EXPECT_EQ(screen.ShownTexts().back(), row.message);
    EXPECT_EQ(tmy.*row.counted, counted + 1);
    EXPECT_EQ(tmy.days_left, days_left - row.days);
  }
  for (int32_t count : tmy.item_count) EXPECT_EQ(count, 0);
}

// A missing picture stops the event before its draws, message and changes.
TEST_F(OneEventTest, AMissingPictureStopsTheEvent) {
  // The witch suits this check because a draw, a message and changes all come after her picture,
  // so each of them can be seen not to happen.
  screen.missing_pictures = {"ene3.bmp"};
  // A copy, not a reference: the event works on the record itself, and the comparison needs its
  // old numbers.
  const Tmy before = tmy;
  EXPECT_THROW(RunEvent(game, EventGroup::kFight, 18), GameError);
  // The sound comes before the picture, so it has already been played. The failing LoadPicture is
  // logged as well, and neither a colour nor a text follows it.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"PlayWave teki.wav", "LoadPicture ene3.bmp"}));
  ExpectSameNumbers(before, tmy);
}

}  // namespace
}  // namespace pelun3
