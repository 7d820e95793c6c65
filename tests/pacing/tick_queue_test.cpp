// The ticks of two fast timers on one event loop come out in time order,
// whichever timer they belong to, as real timers deliver them; a timer
// whose own tick is still running delivers none.
#include "pacing/tick_queue.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

using std::chrono::milliseconds;
using TimePoint = TickSchedule::TimePoint;

constexpr TimePoint kStart{std::chrono::hours(1)};

// "<timer>@<ms>" for every tick due at `now`, in the order they come.
std::vector<std::string> Batch(TickQueue& queue, milliseconds now) {
  std::vector<std::string> ticks;
  while (const auto tick = queue.TakeDueTick(kStart + now)) {
    ticks.push_back(
        std::to_string(tick->timer) + "@" +
        std::to_string(std::chrono::duration_cast<milliseconds>(tick->due - kStart).count()));
  }
  return ticks;
}

// The refresh's 10 ms timer, number 0, and the title's 5 ms timer, number 1.
class TickQueueTest : public ::testing::Test {
 protected:
  TickQueueTest() {
    EXPECT_EQ(queue.Add(refresh), 0u);
    EXPECT_EQ(queue.Add(title), 1u);
  }
  TickSchedule refresh{milliseconds(10)};
  TickSchedule title{milliseconds(5)};
  TickQueue queue;
};

TEST_F(TickQueueTest, TheTicksOfTwoTimersComeInTimeOrderAndATieGoesToTheTimerAddedFirst) {
  refresh.Start(kStart + milliseconds(2));
  title.Start(kStart);
  EXPECT_EQ(Batch(queue, milliseconds(22)),
            (std::vector<std::string>{"1@5", "1@10", "0@12", "1@15", "1@20", "0@22"}));
  title.Stop();
  title.Start(kStart + milliseconds(27));
  EXPECT_EQ(Batch(queue, milliseconds(32)), (std::vector<std::string>{"0@32", "1@32"}));
}

TEST_F(TickQueueTest, ATimerWhoseTickRunsDeliversNoneWhileTheOtherTicksOn) {
  refresh.Start(kStart);
  title.Start(kStart);
  queue.SetTicking(0, true);
  EXPECT_TRUE(queue.Ticking(0));
  EXPECT_EQ(Batch(queue, milliseconds(20)),
            (std::vector<std::string>{"1@5", "1@10", "1@15", "1@20"}));
  queue.SetTicking(0, false);
  EXPECT_EQ(Batch(queue, milliseconds(20)), (std::vector<std::string>{"0@10", "0@20"}));
  queue.Remove(1);
  EXPECT_EQ(Batch(queue, milliseconds(40)), (std::vector<std::string>{"0@30", "0@40"}))
      << "a timer gone is left out";
}

TEST_F(TickQueueTest, AHoldMergesTheTicksOfEveryTimer) {
  refresh.Start(kStart);
  title.Start(kStart);
  EXPECT_FALSE(queue.HeldUntil(kStart + milliseconds(4)));
  queue.SetTicking(1, true);
  EXPECT_FALSE(queue.HeldUntil(kStart + milliseconds(7)))
      << "the title's own tick is left to its end";
  queue.SetTicking(1, false);
  EXPECT_TRUE(queue.HeldUntil(kStart + milliseconds(33)));
  EXPECT_EQ(Batch(queue, milliseconds(40)), (std::vector<std::string>{"0@33", "1@33", "1@38"}));
}

}  // namespace
}  // namespace pelun3
