// Answers assistive technology while the window's thread is held. A typed
// message holds the thread for one or two seconds, longer than a screen
// reader waits for an answer (libatspi gives up after 800 ms and calls the
// program hung). Qt's bridge hands each question to the window's thread as a
// posted call on the accessibility bus's objects; delivering those calls, and
// nothing else, answers the questions while clicks and timer ticks still wait.
#pragma once

namespace pelun3 {

// Delivers the questions waiting on the accessibility bus; does nothing when
// no assistive technology is listening.
void AnswerAccessibilityBus();

}  // namespace pelun3
