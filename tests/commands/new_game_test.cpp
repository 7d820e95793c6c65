// The restart button: the first start asks nothing, later ones ask, only No
// stops, and a record entry opened behind the box is never skipped.
#include "commands/new_game.h"

#include <gtest/gtest.h>

#include "command_test.h"
#include "state/game_error.h"
#include "state/sjis.h"

namespace pelun3::testing {
namespace {

const std::string& Question() {
  return Sjis("もう一度スタートしなおしますか？\r（今までのデータは消えます）");
}

class NewGameTest : public CommandTest {
 protected:
  // Numbers of an earlier run, none of them a starting value.
  void FillWithAnEarlierRun() {
    // Fields that a restart must keep are filled as well as those it must reset, so both a missed
    // reset and one too many show up.
    Tmy& h = hero();
    h.name = "zz";
    h.gold = 500;
    h.lv = 7;
    h.reserved1 = 11;
    h.reserved2 = 12;
    h.max_hp = 40;
    h.max_mp = 30;
    h.hp = -3;
    h.mp = 2;
    h.stat_str = 4;
    h.stat_int = 5;
    h.stat_vit = 6;
    h.stat_adx = 7;
    h.item_total = 9;
    h.map_no = 3;
    h.exp = 29;
    h.rare = 8;
    h.hi_score = 4321;
    h.nakama = 6;
    h.days_left = -2;
    h.achievements = {1, 2, 3, 1, 0, 1, 0, 1, 1};
    // Counts at both a low and a high number reveal a reset that clears only part of the table.
    h.item_count[0] = 3;
    h.item_count[255] = 1;
    game.state.score = 999;
    game.state.enen_boost = 4;
    game.state.fever = 3;
    game.state.explorer = 5;
    game.state.sel_item = 104;
  }

  // The run ends behind the confirmation box, as the timer refresh ends it.
  void EndRunBehindTheBox(bool new_record) {
    // The hook acts while reClick waits for its answer, so the state it finds after the question
    // differs from the one it saw before.
    screen.while_box_open = [this, new_record] {
      EndRun();
      if (new_record) {
        // Must follow EndRun, which sets the phase to kRunOver; the other way round the entry's
        // phase would be lost.
        game.state.phase = RunPhase::kRecordEntryOpen;
        screen.SetVisible(Control::entry_box, true);
        screen.SetEnabled(Control::re, false);
      }
    };
  }
};

TEST_F(NewGameTest, FirstStartAsksNothingAndPresentsTheStartInOrder) {
  // The score draw is 7 rather than the default 0, so the score check at the end can tell that the
  // closing refresh really ran.
  ExpectRefresh(7);
  reClick(game);

  const std::vector<std::string> opening = {"PlayWave 1.wav", "Stretch 1", "Colour 255,255,255",
                                            "PlayWave start.wav", "LoadPicture start.bmp"};
  ASSERT_GE(screen.log.size(), opening.size());
  EXPECT_EQ(opening,
            std::vector<std::string>(screen.log.begin(), screen.log.begin() + std::ssize(opening)));
  EXPECT_TRUE(screen.Logged("AskYesNo").empty());
  EXPECT_TRUE(screen.picture_stretch);
  EXPECT_FALSE(screen.TimerOn(Timer::Timer3));
  EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
  EXPECT_TRUE(screen.TimerOn(Timer::Timer1));
  for (Control button :
       {Control::bouken_b, Control::magic_b, Control::item_b, Control::tokkun_b, Control::shop_b}) {
    EXPECT_TRUE(screen.Enabled(button));
  }
  EXPECT_EQ(Sjis("どうしますか？"), screen.Caption(Control::moji_l));
  // The closing refresh scores the starting values: only the random term.
  EXPECT_EQ(7, game.state.score);
}

TEST_F(NewGameTest, SetsEveryStartingValueAndKeepsTheRecordAndTheTimedStates) {
  // No run has been started through the button, so reClick still counts as the first start and
  // asks nothing, even over these filled numbers.
  FillWithAnEarlierRun();
  ExpectRefresh();
  reClick(game);

  const Tmy& h = hero();
  EXPECT_EQ(1, h.lv);
  EXPECT_EQ(0, h.exp);
  EXPECT_EQ(10, h.hp);
  EXPECT_EQ(10, h.max_hp);
  EXPECT_EQ(10, h.mp);
  EXPECT_EQ(10, h.max_mp);
  for (int32_t stat : {h.stat_str, h.stat_int, h.stat_vit, h.stat_adx, h.item_total, h.map_no,
                       h.gold, h.rare, h.nakama, game.state.enen_boost}) {
    EXPECT_EQ(0, stat);
  }
  EXPECT_EQ(365, h.days_left);
  for (int32_t count : h.item_count) EXPECT_EQ(0, count);

  EXPECT_EQ("zz", h.name);
  EXPECT_EQ(4321, h.hi_score);
  EXPECT_EQ(11, h.reserved1);
  EXPECT_EQ(12, h.reserved2);
  // The members are read back by name in the order the earlier run's list filled them, so the two
  // lists can be compared directly.
  const Achievements& a = h.achievements;
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 1, 0, 1, 0, 1, 1}),
            (std::vector<int32_t>{a.fuwa_count, a.enen_count, a.angel_count, a.gold_king,
                                  a.treasure_hunter, a.sword_master, a.magic_master, a.speed_cat,
                                  a.hero_title}));
  EXPECT_EQ(3, game.state.fever);
  EXPECT_EQ(5, game.state.explorer);
  EXPECT_EQ(104, game.state.sel_item);
}

// The old run's list would stand over the new run's picture, its lines naming
// items the new hero does not own.
TEST_F(NewGameTest, ClosesTheListPanelAndLeavesTheTrainingOfferAndTheEntryAsTheyWere) {
  // Both are shown beforehand because a hidden control could not tell whether the restart closed
  // it or left it alone.
  screen.SetVisible(Control::tokkun_b, true);
  screen.SetVisible(Control::listbox, true);
  ExpectRefresh();
  reClick(game);

  EXPECT_TRUE(screen.Visible(Control::tokkun_b));
  EXPECT_FALSE(screen.Visible(Control::listbox));
  EXPECT_FALSE(screen.Visible(Control::entry_box));
  EXPECT_TRUE(screen.Enabled(Control::bouken_b));
}

TEST_F(NewGameTest, LaterStartsAskDuringARunAndAfterItsEnd) {
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "after the end" : "during the run");
    // In the second pass this is itself a restart of a running game and asks its own question.
    // StartRun clears the log afterwards, so exactly one question is expected below.
    StartRun();
    if (ended) EndRun();
    ExpectRefresh();
    reClick(game);
    EXPECT_EQ(std::vector<std::string>{Question()}, screen.Logged("AskYesNo"));
    ASSERT_FALSE(screen.log.empty());
    EXPECT_EQ("PlayWave 1.wav", screen.log.front());
    // After EndRun the timer is off, so in the second pass this proves that the run was started
    // again.
    EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
  }
}

TEST_F(NewGameTest, NoChangesNothingButTheClick) {
  StartRun();
  hero().gold = 77;
  hero().days_left = 100;
  // No refresh is scripted, because a refused restart must return before any draw. Days of 100 and
  // gold of 77 differ from the starting 365 and 0, so a partial reset would show.
  screen.answers = {false};
  reClick(game);

  EXPECT_EQ((std::vector<std::string>{"PlayWave 1.wav", "AskYesNo " + Question()}), screen.log);
  EXPECT_EQ(77, hero().gold);
  EXPECT_EQ(100, hero().days_left);
  EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
  EXPECT_TRUE(screen.TimerOn(Timer::Timer1));
}

TEST_F(NewGameTest, AYesAfterTheRunEndedBehindTheBoxWithoutARecordStartsAnew) {
  StartRun();
  EndRunBehindTheBox(false);
  ExpectRefresh();
  reClick(game);

  // EndRun switched off both the timer and the button behind the box, so finding them on shows
  // that the Yes was carried out.
  EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
  EXPECT_TRUE(screen.Enabled(Control::bouken_b));
  EXPECT_EQ(365, hero().days_left);
}

// The phase has to be looked at again once the box closes. Going on with the Yes would reset the
// days and score anew and overwrite the ended run while its entry is still open.
TEST_F(NewGameTest, AYesBehindWhichTheRecordEntryOpenedLeavesTheEndedRunToTheEntry) {
  StartRun();
  hero().days_left = 3;
  game.state.score = 5000;  // the ended run's score, above the best
  EndRunBehindTheBox(true);
  reClick(game);  // no refresh: nothing after the question runs

  EXPECT_EQ((std::vector<std::string>{"PlayWave 1.wav", "AskYesNo " + Question()}), screen.log);
  EXPECT_FALSE(screen.TimerOn(Timer::Timer2));
  EXPECT_FALSE(screen.Enabled(Control::bouken_b));
  EXPECT_TRUE(screen.Visible(Control::entry_box));
  EXPECT_EQ(3, hero().days_left);
  EXPECT_EQ(5000, game.state.score);
}

TEST_F(NewGameTest, AStartPictureThatCannotLoadStopsBeforeTheRefresh) {
  screen.missing_pictures = {"start.bmp"};
  EXPECT_THROW(reClick(game), GameError);  // no score draw is scripted

  // The exception leaves the game partly started: the starting values are set and Timer2 already
  // runs when the picture fails.
  EXPECT_TRUE(screen.TimerOn(Timer::Timer2));
  ASSERT_GE(screen.log.size(), 2u);
  // Second from the end, because one more entry follows the sound, at the place where the opening
  // sequence loads its picture.
  EXPECT_EQ("PlayWave start.wav", screen.log[screen.log.size() - 2]);
  EXPECT_EQ(365, hero().days_left);
}

}  // namespace
}  // namespace pelun3::testing
