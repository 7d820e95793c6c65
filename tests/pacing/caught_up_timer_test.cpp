// The window's batched timers on a clock the test moves by hand: the ticks
// of the refresh (10 ms, woken at the tick a frame paints) and of the title
// (5 ms, run at each frame) come as real timers on one event loop deliver
// them, however late in its batch a tick runs.
#include "pacing/caught_up_timer.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pelun3::testing {
namespace {

using std::chrono::milliseconds;
using TimePoint = CaughtUpTimer::TimePoint;

constexpr TimePoint kStart{std::chrono::hours(1)};
constexpr auto kFrame = std::chrono::nanoseconds(16'666'667);

class CaughtUpTimers : public ::testing::Test {
 protected:
  CaughtUpTimers()
      : refresh(
            nullptr, milliseconds(10), [] { return kFrame; }, [this] { return last_frame; }),
        title(nullptr, milliseconds(5), [] { return kFrame; }) {
    refresh.TickWith(title);
    refresh.SetClock([this] { return now; });
    QObject::connect(&refresh, &CaughtUpTimer::timeout, [this] { Note("refresh"); });
    QObject::connect(&title, &CaughtUpTimer::timeout, [this] { Note("title"); });
  }

  // "<timer>@<ms>": a tick, at the clock's time when it ran.
  void Note(const std::string& timer) {
    ticks.push_back(timer + "@" + std::to_string(Ms(now)));
    if (on_tick) on_tick(timer);
  }
  static long Ms(TimePoint at) { return static_cast<long>((at - kStart) / milliseconds(1)); }
  void MoveTo(milliseconds at) { now = kStart + at; }

  TimePoint now = kStart;
  TimePoint last_frame = kStart;
  std::vector<std::string> ticks;
  std::function<void(const std::string&)> on_tick;
  CaughtUpTimer refresh;
  CaughtUpTimer title;
};

TEST_F(CaughtUpTimers, TheTicksOfBothTimersRunInTimeOrderAtABatch) {
  refresh.start();
  MoveTo(milliseconds(2));
  title.start();
  MoveTo(milliseconds(21));
  title.Frame();
  EXPECT_EQ(ticks, (std::vector<std::string>{"title@21", "refresh@21", "title@21", "title@21",
                                             "refresh@21"}))
      << "7, 10, 12, 17, 20";
}

// A tick that runs late in its batch takes no more than its own time: the
// next ticks keep their counts. One that holds the thread merges the ticks
// due meanwhile into one, and ends the batch, so that the events the hold
// left waiting come before that tick, as with a real timer.
TEST_F(CaughtUpTimers, ALateTickKeepsTheCountAndAHoldMergesAndEndsTheBatch) {
  refresh.start();
  on_tick = [this](const std::string&) { now += milliseconds(1); };
  MoveTo(milliseconds(25));
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"refresh@25", "refresh@26"}));
  ticks.clear();
  MoveTo(milliseconds(30));
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"refresh@30"})) << "30 ms was due: no tick was merged";

  ticks.clear();
  on_tick = [this](const std::string&) { now += milliseconds(400); };
  MoveTo(milliseconds(45));
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"refresh@45"})) << "the batch ends after the hold";
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(440))
      << "the merged tick is due at the end of a hold from the tick's own time";
  on_tick = nullptr;
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"refresh@45", "refresh@445"}));
}

// A real timer sends nothing to a tick of its own that is still running: a
// box that the refresh's tick opened gets no refresh behind it, while the
// title ticks on; the next refresh is due an interval after the box closed.
// A box that another handler opened has both timers ticking behind it, and
// the ticks due before its answer run at its close.
TEST_F(CaughtUpTimers, ATicksOwnBoxStopsItsTimerAndAnyOtherBoxLetsBothTickOn) {
  refresh.start();
  title.start();
  bool boxed = false;
  on_tick = [&](const std::string& timer) {
    if (timer != "refresh" || boxed) return;
    boxed = true;
    MoveTo(milliseconds(26));
    title.Frame();  // a frame inside the box
    MoveTo(milliseconds(48));
    refresh.BoxClosed();
  };
  MoveTo(milliseconds(10));
  refresh.CatchUp();
  EXPECT_EQ(ticks,
            (std::vector<std::string>{"title@10", "refresh@10", "title@26", "title@26", "title@26",
                                      "title@26", "title@48", "title@48", "title@48", "title@48"}))
      << "5, 10 (a tie: the timer added first), 10 to 25 within the box, 30 to 45 at its close";
  ticks.clear();
  MoveTo(milliseconds(57));
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"title@57", "title@57"}))
      << "the next refresh is due at 58 ms";
  ticks.clear();
  MoveTo(milliseconds(58));
  refresh.CatchUp();
  EXPECT_EQ(ticks, (std::vector<std::string>{"refresh@58"}));

  ticks.clear();
  MoveTo(milliseconds(80));
  refresh.BoxClosed();
  EXPECT_EQ(ticks, (std::vector<std::string>{"title@80", "title@80", "refresh@80", "title@80",
                                             "title@80", "refresh@80", "title@80"}))
      << "60, 65, 68, 70, 75, 78, 80";
}

// The refresh wakes at the tick that finds the display's next frame due,
// counted from the tick whose batch painted the last frame, however long
// that batch took; a frame something else painted counts from its own time.
// The first tick after a handler, or after a hold, comes at its own time.
TEST_F(CaughtUpTimers, TheRefreshWakesAtTheTickAFramePaintsAndOnTimeAfterAHandler) {
  EXPECT_FALSE(refresh.NextWake()) << "off";
  refresh.start();
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(10)) << "its first tick";
  MoveTo(milliseconds(10));
  refresh.CatchUp();
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(20))
      << "the frame painted at 0 ms is due again at 16.7";
  MoveTo(milliseconds(20));
  refresh.CatchUp();
  MoveTo(milliseconds(24));
  last_frame = now;  // the batch took 4 ms before its frame passed
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(40));
  MoveTo(milliseconds(25));
  refresh.HandlerEnded();
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(30)) << "on time after a handler";
  MoveTo(milliseconds(30));
  refresh.CatchUp();
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(50))
      << "the frames' pace again, from the frame at 24 ms";
  MoveTo(milliseconds(50));
  refresh.CatchUp();
  EXPECT_EQ(refresh.NextWake(), kStart + milliseconds(70))
      << "an overdue frame is painted after the batch";
  refresh.stop();
  EXPECT_FALSE(refresh.NextWake());
  EXPECT_EQ(title.NextWake(), std::nullopt) << "the title's frames come from its frame timer";
}

}  // namespace
}  // namespace pelun3::testing
