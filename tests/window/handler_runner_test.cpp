// An error that leaves a handler is reported once in the error box and ends
// the handler; errors raised by timer ticks while a box is open are not shown
// again, so boxes never pile up.
#include "window/handler_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_error.h"

namespace pelun3 {
namespace {

struct RecordingRunner {
  std::vector<std::string> shown;
  std::function<void()> while_box_open;
  HandlerRunner runner{[this](const std::string& text) {
    shown.push_back(text);
    if (while_box_open) {
      auto inner = std::move(while_box_open);
      inner();
    }
  }};
};

void Fail(const char* text) { throw GameError(text); }

TEST(HandlerRunner, AHandlerThatSucceedsShowsNothing) {
  RecordingRunner r;
  bool ran = false;
  EXPECT_TRUE(r.runner.RunHandler([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(r.shown.empty());
}

TEST(HandlerRunner, AFailureEndsTheHandlerAndShowsItsText) {
  RecordingRunner r;
  bool went_on = false;
  EXPECT_FALSE(r.runner.RunHandler([&] {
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
      ++ticks;
      Fail("tick");
    };
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(r.runner.RunHandler(failing_tick, HandlerRunner::Raiser::kTimer));
    }
  };
  r.runner.RunHandler([] { Fail("first"); }, HandlerRunner::Raiser::kTimer);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(r.shown, std::vector<std::string>{"first"});
  // Once the box is closed, the next failing tick is shown again.
  r.runner.RunHandler([] { Fail("later"); }, HandlerRunner::Raiser::kTimer);
  EXPECT_EQ(r.shown, (std::vector<std::string>{"first", "later"}));
}

TEST(HandlerRunner, AnInputErrorIsShownEvenWhileABoxIsOpen) {
  RecordingRunner r;
  r.while_box_open = [&] { r.runner.RunHandler([] { Fail("click"); }); };
  r.runner.RunHandler([] { Fail("tick"); }, HandlerRunner::Raiser::kTimer);
  EXPECT_EQ(r.shown, (std::vector<std::string>{"tick", "click"}));
}

}  // namespace
}  // namespace pelun3
