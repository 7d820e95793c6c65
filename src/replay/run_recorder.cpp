/*
 * Turns the window's notices into a replay while the game runs. Each handler pushes a frame when
 * it starts and pops it when it ends, and reads made in between go through Append into the open
 * recordings. A press of the restart button opens a candidate beside the current run; the
 * candidate takes over if its watch says a run began, and is dropped otherwise. When the current
 * run's watch reports the end, the outcome is added, the file encoded and handed on.
 */
#include "replay/run_recorder.h"

#include "replay/replay_check.h"

namespace pelun3::replay {

namespace {

LogEntry Entry(LogEntry::Kind kind, int32_t number = 0, std::string text = {}) {
  LogEntry entry;
  entry.kind = kind;
  entry.number = number;
  entry.text = std::move(text);
  return entry;
}

}  // namespace

RunRecorder::RunRecorder(const Game& game, const SystemRandom* random,
                         std::function<void(const FinishedRun&)> finished)
    : game_(game), random_(random), finished_(std::move(finished)) {}

// Needs a random source and the tables digest already set. It must run before the restart rule
// does, so that position, state and screen are those the rule will start from.
RunRecorder::Recording RunRecorder::StartOfRun() const {
  Recording recording;
  Replay& replay = recording.replay;
  replay.game_version = std::string(GameVersion());
  replay.tables = *tables_digest_;
  replay.start_record = RecordDigest(game_.state);
  replay.start = {random_->Position(), game_.state, SnapshotOf(game_.screen),
                  game_.session.achievements_at_last_run_end};
  return recording;
}

void RunRecorder::HandlerStarts(std::string_view name) {
  if (random_ == nullptr) return;
  const ReplayHandler* handler = HandlerNamed(name);
  Frame frame{handler, game_.state.phase};
  // Only an outermost press opens a candidate, not one nested in another handler.
  if (handler != nullptr && handler->name == "reClick" && frames_.empty()) {
    // The tables are loaded once, before any run can start.
    if (!tables_digest_) tables_digest_ = TablesDigest(game_.tables);
    // This comes before the Append below, so the press itself is the first entry of the new log,
    // as playback demands.
    candidate_ = StartOfRun();
    frame.opened_candidate = true;
  }
  // Names without a handler get a frame too, which keeps starts and ends paired.
  frames_.push_back(frame);
  if (handler != nullptr) {
    LogEntry entry = Entry(LogEntry::Kind::kHandler);
    entry.handler = handler->number;
    Append(entry);
  }
}

void RunRecorder::HandlerEnded() {
  if (random_ == nullptr || frames_.empty()) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  if (frame.handler == nullptr) return;
  const RunPhase phase = game_.state.phase;
  if (current_) {
    current_->watch.HandlerReturned(phase);
    if (current_->watch.stage() == RunWatch::Stage::kFinished) Finish(*current_);
  }
  if (frame.opened_candidate && candidate_) {
    candidate_->watch.RestartReturned(frame.phase_before, frame.answered_yes, phase);
    // A new run throws away the one in progress, which never ends.
    if (candidate_->watch.stage() == RunWatch::Stage::kRunning) current_ = std::move(candidate_);
    candidate_.reset();
  }
}

void RunRecorder::Finish(Recording& recording) {
  Replay& replay = recording.replay;
  replay.outcome = OutcomeOf(game_, recording.watch.Record());
  // Encoding has to come before the reset, which destroys the recording that both references point
  // into.
  const FinishedRun run{EncodeReplay(replay), replay.outcome.record};
  current_.reset();
  if (finished_) finished_(run);
}

void RunRecorder::Append(const LogEntry& entry) {
  // Any entry restarts both counts, just as playback restarts its own whenever it takes one.
  pictures_loaded_ = 0;
  saves_made_ = 0;
  for (std::optional<Recording>* open : {&current_, &candidate_}) {
    if (!*open) continue;
    Recording& recording = **open;
    std::vector<LogEntry>& log = recording.replay.log;
    if (entry.kind == LogEntry::Kind::kHandler) {
      // A run too long for any checker to play is not kept.
      if (++recording.handler_runs > kMaxHandlerRuns) {
        open->reset();
        continue;
      }
      // Runs of the same handler, mostly ticks, are kept as one entry.
      if (!log.empty() && log.back().kind == LogEntry::Kind::kHandler &&
          log.back().handler == entry.handler) {
        // Three ticks in a row become one entry with repeats 3; an answer between them starts a
        // new entry.
        ++log.back().repeats;
        continue;
      }
    }
    log.push_back(entry);
  }
}

// A read outside a handler of a run (the close's question and save, the
// save of a session's end) is no part of one.
bool RunRecorder::InRun() const { return !frames_.empty() && frames_.back().handler != nullptr; }

void RunRecorder::Read(LogEntry entry) {
  if (InRun()) Append(entry);
}

void RunRecorder::Answered(bool yes) {
  // HandlerEnded passes this on to the candidate's watch, to tell whether the restart was agreed
  // to.
  if (!frames_.empty()) frames_.back().answered_yes = yes;
  Read(Entry(LogEntry::Kind::kYesNo, yes ? 1 : 0));
}

void RunRecorder::BoxClosed() { Read(Entry(LogEntry::Kind::kBoxClosed)); }

void RunRecorder::ListSelectionRead(int32_t position) {
  Read(Entry(LogEntry::Kind::kListSelection, position));
}

void RunRecorder::TypedTextRead(const std::string& text) {
  Read(Entry(LogEntry::Kind::kTypedText, 0, text.substr(0, kMaxTypedTextBytes)));
}

void RunRecorder::PictureLoaded(bool loaded) {
  if (!InRun()) return;
  if (loaded) {
    ++pictures_loaded_;
    return;
  }
  // If two pictures load and the third fails, the entry holds 2, and playback fails the load once
  // it has counted two.
  const int32_t before = pictures_loaded_;
  Read(Entry(LogEntry::Kind::kPictureFailed, before));
}

void RunRecorder::Saved(bool saved) {
  if (!InRun()) return;
  if (saved) {
    ++saves_made_;
    return;
  }
  const int32_t before = saves_made_;
  Read(Entry(LogEntry::Kind::kSaveFailed, before));
}

}  // namespace pelun3::replay
