#include "replay/replay_run.h"

#include <cerrno>
#include <exception>

#include "state/game_error.h"

namespace pelun3::replay {

ReplayRun::ReplayRun(const Replay& replay, const GameTables& tables, Screen* shown)
    : log_(replay.log), screen_(replay.start.screen, game_.state, *this, shown) {
  game_.save_door = &saves_;
  game_.tables = tables;
  game_.state = replay.start.state;
  game_.session.achievements_at_last_run_end = replay.start.achievements_written;
  random_.MoveTo(replay.start.random);
  if (log_.empty() || log_.front().kind != LogEntry::Kind::kHandler ||
      log_.front().handler != HandlerNamed("reClick")->number) {
    throw ReplayRefused{"the log does not start with a new game"};
  }
}

const ReplayHandler* ReplayRun::Step() {
  if (ended_) return nullptr;
  const ReplayHandler* handler = nullptr;
  try {
    if (AtEnd()) throw LogEnded{};
    const LogEntry& entry = Peek();
    if (entry.kind != LogEntry::Kind::kHandler) {
      throw ReplayRefused{"the log answers a box that no handler opened"};
    }
    handler = HandlerNumbered(Take().handler);
    if (handler == nullptr) throw ReplayRefused{"the log runs a handler the game does not have"};
    RunHandler(*handler, false);
    return handler;
  } catch (const RunEnded&) {
    if (!AtEnd()) throw ReplayRefused{"the log goes on after the run has ended"};
  } catch (const LogEnded&) {
  }
  ended_ = true;
  return handler;
}

void ReplayRun::Play() {
  while (Step() != nullptr) {
  }
  if (watch_.stage() != RunWatch::Stage::kFinished) {
    throw ReplayRefused{"the log stops before the run has ended"};
  }
}

bool ReplayRun::Answer() {
  const LogEntry& entry = BoxEnd(LogEntry::Kind::kYesNo);
  answered_yes_ = entry.number != 0;
  return answered_yes_;
}

void ReplayRun::BoxClosed() { BoxEnd(LogEntry::Kind::kBoxClosed); }

int32_t ReplayRun::ListSelection() { return Read(LogEntry::Kind::kListSelection).number; }

std::string ReplayRun::TypedText() { return Read(LogEntry::Kind::kTypedText).text; }

bool ReplayRun::PictureFails() { return Fails(LogEntry::Kind::kPictureFailed, pictures_loaded_); }

bool ReplayRun::SaveFails() { return Fails(LogEntry::Kind::kSaveFailed, saves_made_); }

// A run of ticks stands at the front until its last tick has been taken.
const LogEntry& ReplayRun::Peek() const {
  return repeats_left_ > 0 ? log_[next_ - 1] : log_[next_];
}

const LogEntry& ReplayRun::Take() {
  pictures_loaded_ = 0;
  saves_made_ = 0;
  if (repeats_left_ > 0) {
    --repeats_left_;
    return log_[next_ - 1];
  }
  const LogEntry& entry = log_[next_++];
  if (entry.kind == LogEntry::Kind::kHandler) repeats_left_ = entry.repeats - 1;
  return entry;
}

// Whether the step the rules take now (a picture's load, a save) failed in
// the run: the log keeps a failure with the number of steps of its kind that
// went through before it.
bool ReplayRun::Fails(LogEntry::Kind kind, int32_t& went_through) {
  if (!AtEnd() && Peek().kind == kind && Peek().number == went_through) {
    Take();
    return true;
  }
  ++went_through;
  return false;
}

// A read of the player's part that nothing can come before.
const LogEntry& ReplayRun::Read(LogEntry::Kind kind) {
  if (AtEnd()) throw LogEnded{};
  if (Peek().kind != kind) throw ReplayRefused{"the log does not answer what the rules asked"};
  return Take();
}

// The ticks that ran behind a box, then the box's end.
const LogEntry& ReplayRun::BoxEnd(LogEntry::Kind kind) {
  for (;;) {
    if (AtEnd()) throw LogEnded{};
    if (Peek().kind != LogEntry::Kind::kHandler) return Read(kind);
    const ReplayHandler* handler = HandlerNumbered(Take().handler);
    if (handler == nullptr) throw ReplayRefused{"the log runs a handler the game does not have"};
    RunHandler(*handler, true);
  }
}

// Runs a handler as the window's door runs it: an error ends the handler
// and the game goes on.
void ReplayRun::RunHandler(const ReplayHandler& handler, bool behind_box) {
  if (handler.timer ? !screen_.TimerOn(*handler.timer)
                    : behind_box || !screen_.Usable(*handler.control)) {
    throw ReplayRefused{"the log runs " + std::string(handler.name) +
                        ", which the player could not reach then"};
  }
  ++handlers_run_;
  const bool restart = handler.rule == HandlerNamed("reClick")->rule;
  const RunPhase phase_before = game_.state.phase;
  answered_yes_ = false;
  try {
    handler.rule(game_);
  } catch (const GameError&) {
  } catch (const std::exception&) {
  }
  if (restart && watch_.stage() == RunWatch::Stage::kStarting) {
    watch_.RestartReturned(phase_before, answered_yes_, game_.state.phase);
    started_ = game_.state;
  }
  if (watch_.stage() == RunWatch::Stage::kNoRun) {
    throw ReplayRefused{"the first press of the restart button starts no run"};
  }
  watch_.HandlerReturned(game_.state.phase);
  if (watch_.stage() == RunWatch::Stage::kFinished) throw RunEnded{};
}

void ReplayRun::ReplaySaves::Save(const std::function<void()>&) {
  if (player_.SaveFails()) throw IoError(EIO);
}

}  // namespace pelun3::replay
