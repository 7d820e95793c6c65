// What a screen reader hears after a press, from the game's numbers before
// and after it: the messages whole, then each status line that changed.
#include "window/outcome_text.h"

#include <gtest/gtest.h>

#include "state/sjis.h"

namespace pelun3 {
namespace {

// The common starting point of the rows: a run in progress with full points and 365 days left. A
// row's change is applied to a copy of it, so each line told comes from that change or from the
// row's messages.
GameState Running() {
  GameState state;
  state.phase = RunPhase::kRunInProgress;
  state.tmy.lv = 1;
  state.tmy.hp = state.tmy.max_hp = 10;
  state.tmy.mp = state.tmy.max_mp = 10;
  state.tmy.days_left = 365;
  return state;
}

// One case: the messages of a press, what the press did to the state, and the text that must come
// out. Both texts are written in UTF-8 and turned into Shift_JIS by the test.
struct Row {
  const char* name;
  std::vector<std::string> messages;
  void (*change)(GameState&);
  std::vector<const char*> told;  // the lines, in order (UTF-8)
  bool assertive;
};

class DescribeOutcomeTest : public ::testing::TestWithParam<Row> {};

TEST_P(DescribeOutcomeTest, TellsTheMessagesThenWhatChanged) {
  const Row& row = GetParam();
  const GameState before = Running();
  GameState after = before;
  row.change(after);
  std::vector<std::string> messages;
  for (const std::string& message : row.messages) messages.push_back(Sjis(message));
  const Outcome outcome = DescribeOutcome(messages, ViewOf(before), ViewOf(after));
  std::string told;
  // Lines are joined by a carriage return, the same mark that separates lines inside a message,
  // with none in front of the first. A row with no lines therefore expects the empty text.
  for (const char* line : row.told) told += (told.empty() ? "" : "\r") + Sjis(line);
  EXPECT_EQ(outcome.text, told);
  EXPECT_EQ(outcome.assertive, row.assertive);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DescribeOutcomeTest,
    ::testing::Values(
        Row{"AFightTellsItsMessageTheDaysAndTheExperience",
            {"敵が現れた!!\r経験値1かくとく！"},
            [](GameState& s) {
              // The days go from 365 to 363 and the experience from 0 to 1, so two status lines
              // follow the two lines of the message; hit points and magic points are unchanged and
              // go untold.
              s.tmy.days_left -= 2;
              s.tmy.exp = 1;
            },
            {"敵が現れた!!", "経験値1かくとく！", "死ぬまで後:363日", "LV:1 exp:1/30"},
            false},
        Row{"HurtTellsTheHitPointsLine",
            {"1ダメージ受けた！"},
            [](GameState& s) { s.tmy.hp = 9; },
            {"1ダメージ受けた！", "HP:9/10"},
            false},
        Row{"AnItemUsedTellsTheItemTotalTheNextRefreshShows",
            {},
            [](GameState& s) { s.tmy.item_count[3] = 1; },
            {"ITEM:1 レアITEM:0"},
            false},
        Row{"TheEndOfTheRunTellsTheScoreAtOnce",
            {"あなたは死んだ!!\rGAMEOVER"},
            [](GameState& s) {
              // The change of phase is what brings the score line and makes the outcome assertive;
              // the last row changes the score alone and expects nothing.
              s.phase = RunPhase::kRunOver;
              s.score = 1234;
            },
            {"あなたは死んだ!!", "GAMEOVER", "POINT:1234点"},
            true},
        Row{"ANewRecordAsksForTheName",
            {},
            [](GameState& s) {
              s.phase = RunPhase::kRecordEntryOpen;
              s.score = 5;
            },
            {"POINT:5点", "新記録達成！！！　名前を入力してください"},
            true},
        Row{"ARevivalIsAssertive",
            {"・・・・・なんとアナタは聖ペテロの力によって復活した!!"},
            [](GameState& s) { s.tmy.achievements.angel_count = 1; },
            {"・・・・・なんとアナタは聖ペテロの力によって復活した!!"},
            true},
        Row{"TheScoreAloneIsNoOutcome", {}, [](GameState& s) { s.score = 7; }, {}, false}),
    [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

// Both calls see the same step from record entry to run over. The last argument decides: left at
// its default the saving is told, and with false the text is empty.
TEST(DescribeOutcome, TheRecordIsSavedOnlyWhenTheOkCompleted) {
  GameState before = Running();
  before.phase = RunPhase::kRecordEntryOpen;
  GameState after = before;
  after.phase = RunPhase::kRunOver;
  EXPECT_EQ(DescribeOutcome({}, ViewOf(before), ViewOf(after)).text, Sjis("記録を保存しました"));
  EXPECT_EQ(DescribeOutcome({}, ViewOf(before), ViewOf(after), false).text, "");
}

// Unlike an outcome, the summary takes one state and gives every figure whether it changed or not.
// Gold and score get different values so that neither can stand in for the other.
TEST(StatusSummary, GivesDaysHitAndMagicPointsLevelGoldAndScoreInOneLine) {
  GameState state = Running();
  state.tmy.gold = 30;
  state.score = 99;
  EXPECT_EQ(StatusSummary(state),
            Sjis("死ぬまで後:365日、HP:10/10、MP:10/10、LV:1、GOLD:30G、POINT:99点"));
}

}  // namespace
}  // namespace pelun3
