// A fast timer's ticks run in batches at the frames of the display come out
// as the real timer delivers them: the same ticks, in the same order, each at
// its own count, and those missed while a handler held the thread merged
// into one.
#include "pacing/tick_schedule.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using TimePoint = TickSchedule::TimePoint;

constexpr TimePoint kStart{std::chrono::hours(1)};

// What happened, in order: "tick@<ms>" for a tick taken at a catch-up at
// that time (the time of the catch-up, not of the tick), "click@<ms>" for
// another handler.
class Timeline {
 public:
  explicit Timeline(TickSchedule& schedule) : schedule_(schedule) {}

  // A frame of the display, or a handler about to run, at `at`: the ticks
  // due before it run first.
  void CatchUp(microseconds at) {
    while (schedule_.TakeDueTick(kStart + at)) {
      events.push_back("tick@" + std::to_string(at.count() / 1000));
    }
  }
  // A handler that starts at `at` and holds the thread for `held`.
  void Handler(microseconds at, microseconds held = {}) {
    CatchUp(at);
    events.push_back("click@" + std::to_string(at.count() / 1000));
    schedule_.HeldUntil(kStart + at + held);
  }

  std::vector<std::string> events;

 private:
  TickSchedule& schedule_;
};

TEST(TickSchedule, FramesCatchUpEveryTickDueInOrderAndOneTickAnInterval) {
  TickSchedule schedule(milliseconds(5));
  schedule.Start(kStart);
  Timeline timeline(schedule);
  int ticks = 0;
  // A second of frames at 60 Hz runs exactly the 200 ticks of a second.
  for (int frame = 1; frame <= 60; ++frame) {
    const auto at = microseconds(1'000'000 * frame / 60);
    while (schedule.TakeDueTick(kStart + at)) ++ticks;
    EXPECT_EQ(ticks, at.count() / 5000) << "frame " << frame;
  }
  EXPECT_EQ(ticks, 200);
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(1005));
}

TEST(TickSchedule, AHandlerBetweenFramesFirstRunsTheTicksDueBeforeIt) {
  const struct {
    const char* what;
    microseconds click_at;
    microseconds held;
    std::vector<std::string> events;
  } rows[] = {
      {"a click at 12 ms: the ticks of 5 and 10 ms come before it, 15 after it at the frame",
       milliseconds(12),
       {},
       {"tick@12", "tick@12", "click@12", "tick@16"}},
      {"a click just before a tick's time",
       microseconds(4999),
       {},
       {"click@4", "tick@16", "tick@16", "tick@16"}},
      {"a click on a tick's time: the tick comes first",
       milliseconds(5),
       {},
       {"tick@5", "click@5", "tick@16", "tick@16"}},
      {"a click that holds the thread from 2 to 14 ms: 5 and 10 ms merge into one tick at 14, the "
       "next is due "
       "at 19",
       milliseconds(2),
       milliseconds(12),
       {"click@2", "tick@16"}},
      {"a hold that ends before the next tick is due changes nothing",
       milliseconds(1),
       milliseconds(3),
       {"click@1", "tick@16", "tick@16", "tick@16"}},
  };
  for (const auto& row : rows) {
    TickSchedule schedule(milliseconds(5));
    schedule.Start(kStart);
    Timeline timeline(schedule);
    timeline.Handler(row.click_at, row.held);
    timeline.CatchUp(microseconds(16'667));
    EXPECT_EQ(timeline.events, row.events) << row.what;
  }
}

TEST(TickSchedule, AfterAHoldTheTicksCountOnFromItsEnd) {
  TickSchedule schedule(milliseconds(5));
  schedule.Start(kStart);
  schedule.HeldUntil(kStart + milliseconds(403));
  std::vector<milliseconds> due;
  for (auto at = milliseconds(403); at <= milliseconds(420); ++at) {
    while (schedule.TakeDueTick(kStart + at)) due.push_back(at);
  }
  EXPECT_EQ(due, (std::vector<milliseconds>{milliseconds(403), milliseconds(408), milliseconds(413),
                                            milliseconds(418)}));
}

TEST(TickSchedule, ATimerSwitchedOffHasNoTicksAndSwitchedOnAgainStartsAfresh) {
  TickSchedule schedule(milliseconds(5));
  EXPECT_FALSE(schedule.TakeDueTick(kStart)) << "never switched on";
  schedule.Start(kStart);
  schedule.Start(kStart + milliseconds(3));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(5))
      << "switching on a running timer keeps its ticks";
  schedule.Stop();
  EXPECT_FALSE(schedule.Running());
  EXPECT_FALSE(schedule.TakeDueTick(kStart + milliseconds(100)));
  schedule.HeldUntil(kStart + milliseconds(100));
  schedule.Start(kStart + milliseconds(100));
  EXPECT_FALSE(schedule.TakeDueTick(kStart + milliseconds(104)));
  EXPECT_TRUE(schedule.TakeDueTick(kStart + milliseconds(105)));
}

TEST(TickSchedule, AHoldSaysWhetherItMergedATick) {
  TickSchedule schedule(milliseconds(10));
  schedule.Start(kStart);
  EXPECT_FALSE(schedule.HeldUntil(kStart + milliseconds(10)))
      << "a tick due at the end comes at its own time";
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(10));
  EXPECT_TRUE(schedule.HeldUntil(kStart + milliseconds(11)));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(11));
}

// A tick that opened a box gets none of its own ticks while the box stands
// (a real timer sends nothing to a tick still running), and the box's last
// pass puts the next one an interval after it.
TEST(TickSchedule, TheTicksMissedBehindItsOwnBoxAreDropped) {
  TickSchedule schedule(milliseconds(10));
  schedule.Start(kStart);
  ASSERT_TRUE(schedule.TakeDueTick(kStart + milliseconds(10)));
  schedule.SkippedUntil(kStart + milliseconds(253));
  EXPECT_FALSE(schedule.TakeDueTick(kStart + milliseconds(262)));
  EXPECT_TRUE(schedule.TakeDueTick(kStart + milliseconds(263)));
  schedule.SkippedUntil(kStart + milliseconds(265));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(273))
      << "a box shorter than the wait changes nothing";
}

TEST(TickSchedule, TheFirstTickFromAMomentOn) {
  TickSchedule schedule(milliseconds(10));
  schedule.Start(kStart);
  const struct {
    microseconds from;
    milliseconds due;
  } rows[] = {{microseconds(0), milliseconds(10)},
              {microseconds(10'000), milliseconds(10)},
              {microseconds(10'001), milliseconds(20)},
              {microseconds(16'667), milliseconds(20)},
              {microseconds(36'667), milliseconds(40)}};
  for (const auto& row : rows) {
    EXPECT_EQ(schedule.FirstDueFrom(kStart + row.from), kStart + row.due)
        << row.from.count() << " us";
  }
}

}  // namespace
}  // namespace pelun3
