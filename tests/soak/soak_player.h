// A headless player: presses whatever the window would let a player press,
// picked at random with weights, lets the 10 ms refresh tick between presses,
// and checks the run's invariants after every refresh.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "run_invariants.h"
#include "support/fake_screen.h"

namespace pelun3::testing {

class SoakPlayer {
 public:
  SoakPlayer(Game& game, FakeScreen& screen, uint32_t seed);

  // From now on, now and then a picture the game has loaded before goes
  // missing, or comes back: handlers and refreshes meet picture errors.
  void LosePicturesNowAndThen() { lose_pictures_ = true; }

  // One press or command, then the timer ticks that follow it.
  void Press();

  int64_t presses() const { return presses_; }
  int64_t refreshes() const { return refreshes_; }
  // Refreshes and moves after which a rule was broken.
  int64_t checks_failed() const { return checks_failed_; }
  // How often each kind of press was made ("bouken_bClick", ...).
  const std::map<std::string, int64_t>& counts() const { return counts_; }
  // The first broken rules, with the press that broke them.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  enum class Action {
    kAdventure,
    kMagic,
    kTraining,
    kShop,
    kItems,
    kNewGame,
    kPoint,
    kOk,
    kClosePanel,
    kEnterRecord,
    kResetRecord
  };

  struct Choice {
    Action action;
    double weight;  // how much more often than the others it is made
  };
  std::vector<Choice> Choices() const;
  void Perform(Action action);
  void TypeName();
  void Ticks();
  // One tick of Timer2, its error box shown and passed, then the checks.
  void Tick(const char* where);
  void ToggleAMissingPicture();
  void NotePicturesLoaded();
  // The refresh has just run: every rule must hold. Only a timer tick is
  // known to be a single refresh, and only one without a revival reaches the
  // counter caps.
  void CheckAfterRefresh(const char* after, bool counters_capped = false);
  void Count(const char* what);
  // A broken rule, at the present press.
  void Fail(const std::string& what);
  // Counts runs and checks that the run only moved the ways a run can.
  void FollowRunState(RunState before);

  Game& game_;
  FakeScreen& screen_;
  std::mt19937 random_;
  int64_t presses_ = 0;
  int64_t refreshes_ = 0;
  int64_t checks_failed_ = 0;
  bool lose_pictures_ = false;
  std::vector<std::string> pictures_seen_;
  std::map<std::string, int64_t> counts_;
  std::vector<std::string> failures_;
};

}  // namespace pelun3::testing
