// An error that leaves a handler is reported once and ends the handler: the
// game's own errors in the error box, anything else as a fault with the
// handler's name. Errors raised by timer ticks while a box is open are not
// reported again, so boxes never pile up.
#include "window/handler_runner.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/game_error.h"

namespace pelun3 {
namespace {

// Stands in for the window's boxes: each callback records its text and then calls BoxIsOpen, so a
// test's code runs nested inside the outer RunHandler, as timer ticks do while a real box waits.
// Both callbacks capture this, so the object must stay where it was made.
struct RecordingRunner {
  std::vector<std::string> shown;
  std::vector<std::string> faults;
  std::function<void()> while_box_open;
  void BoxIsOpen() {
    if (while_box_open) {
      // Moved out before the call because a report raised inside it enters BoxIsOpen again;
      // calling the member in place would recurse without end.
      auto inner = std::move(while_box_open);
      inner();
    }
  }
  HandlerRunner runner{[this](const std::string& text) {
                         shown.push_back(text);
                         BoxIsOpen();
                       },
                       [this](const std::string& handler, const std::string& what) {
                         faults.push_back(handler + ": " + what);
                         BoxIsOpen();
                       }};
};

// Tests that leave this argument out run as input handlers, whose errors are shown even while a
// box is open.
constexpr auto kTick = HandlerRunner::Raiser::kTimer;

// GameError is the type that reaches `shown`; other exceptions land in `faults`.
void Fail(const char* text) { throw GameError(text); }

TEST(HandlerRunner, AHandlerThatSucceedsShowsNothing) {
  RecordingRunner r;
  bool ran = false;
  EXPECT_TRUE(r.runner.RunHandler("handler", [&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(r.shown.empty());
}

TEST(HandlerRunner, AFailureEndsTheHandlerAndShowsItsText) {
  RecordingRunner r;
  bool went_on = false;
  EXPECT_FALSE(r.runner.RunHandler("handler", [&] {
    Fail("I/O error (2)");
    went_on = true;
  }));
  EXPECT_FALSE(went_on);
  EXPECT_EQ(r.shown, std::vector<std::string>{"I/O error (2)"});
}

TEST(HandlerRunner, TickErrorsWhileABoxIsOpenAreNotShownAgain) {
  RecordingRunner r;
  int ticks = 0;
  r.while_box_open = [&] {
    const auto failing_tick = [&] {
      // Counted before the throw, so a total of 3 proves that each silent tick did run.
      ++ticks;
      Fail("tick");
    };
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(r.runner.RunHandler("Timer2Timer", failing_tick, kTick));
    }
  };
  r.runner.RunHandler(
      "handler", [] { Fail("first"); }, kTick);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(r.shown, std::vector<std::string>{"first"});
  // Once the box is closed, the next failing tick is shown again.
  r.runner.RunHandler(
      "handler", [] { Fail("later"); }, kTick);
  // The callback was used up by the first box, so "later" opens a plain one; its text shows that
  // the silence ends with the box.
  EXPECT_EQ(r.shown, (std::vector<std::string>{"first", "later"}));
}

TEST(HandlerRunner, AnInputErrorIsShownEvenWhileABoxIsOpen) {
  RecordingRunner r;
  // The outer text is recorded before its box opens, hence "tick" before "click".
  r.while_box_open = [&] { r.runner.RunHandler("handler", [] { Fail("click"); }); };
  r.runner.RunHandler(
      "handler", [] { Fail("tick"); }, kTick);
  EXPECT_EQ(r.shown, (std::vector<std::string>{"tick", "click"}));
}

TEST(HandlerRunner, AnyOtherExceptionIsAFaultNamedAfterItsHandlerAndNeverTheGamesBox) {
  RecordingRunner r;
  EXPECT_FALSE(r.runner.RunHandler("bouken_bClick", [] { throw std::out_of_range("vector"); }));
  // An int carries no what(), so the runner supplies a fixed text.
  EXPECT_FALSE(r.runner.RunHandler("reClick", [] { throw 42; }));
  EXPECT_TRUE(r.shown.empty());
  EXPECT_EQ(r.faults, (std::vector<std::string>{"bouken_bClick: vector",
                                                "reClick: an exception of no standard type"}));
}

TEST(HandlerRunner, FaultsOfTicksWhileABoxIsOpenAreNotReportedAgain) {
  RecordingRunner r;
  // The open box reports a fault here, and it silences both a second fault and a GameError from
  // ticks.
  r.while_box_open = [&] {
    r.runner.RunHandler(
        "Timer2Timer", [] { throw std::logic_error("tick"); }, kTick);
    r.runner.RunHandler(
        "Timer2Timer", [] { Fail("tick"); }, kTick);
  };
  r.runner.RunHandler(
      "Timer2Timer", [] { throw std::logic_error("first"); }, kTick);
  EXPECT_EQ(r.faults, std::vector<std::string>{"Timer2Timer: first"});
  EXPECT_TRUE(r.shown.empty());
}

}  // namespace
}  // namespace pelun3
