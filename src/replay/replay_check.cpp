#include "replay/replay_check.h"

#include <cerrno>
#include <exception>
#include <optional>

#include "replay/replay_file.h"
#include "replay/replay_handlers.h"
#include "replay/replay_screen.h"
#include "replay/run_watch.h"
#include "state/game_error.h"
#include "state/record_files.h"

namespace pelun3::replay {

namespace {

// Thrown through the rules to end a replay; none derives from
// std::exception, so the catch that stands for the window's handler door
// lets them through.
struct Refused {
  std::string reason;
};
struct LogEnded {};
struct RunEnded {};

// One replay played on the replay screen.
class ReplayRun final : public PlayerPart {
 public:
  ReplayRun(const Replay& replay, const GameTables& tables)
      : log_(replay.log), screen_(replay.start.screen, game_.state, *this) {
    game_.save_door = &saves_;
    game_.tables = tables;
    game_.state = replay.start.state;
    random_.MoveTo(replay.start.random);
  }

  // Plays the log to the run's end; throws Refused.
  void Play() {
    if (log_.empty() || Peek().kind != LogEntry::Kind::kHandler ||
        Peek().handler != HandlerNamed("reClick")->number) {
      throw Refused{"the log does not start with a new game"};
    }
    try {
      while (!AtEnd()) {
        const LogEntry& entry = Peek();
        if (entry.kind != LogEntry::Kind::kHandler) {
          throw Refused{"the log answers a box that no handler opened"};
        }
        RunHandler(Take(), false);
      }
    } catch (const RunEnded&) {
      if (!AtEnd()) throw Refused{"the log goes on after the run has ended"};
    } catch (const LogEnded&) {
    }
    if (watch_.stage() == RunWatch::Stage::kNoRun) {
      throw Refused{"the first press of the restart button starts no run"};
    }
    if (watch_.stage() != RunWatch::Stage::kFinished) {
      throw Refused{"the log stops before the run has ended"};
    }
  }

  const Game& game() const { return game_; }
  bool Record() const { return watch_.Record(); }
  uint64_t HandlersRun() const { return handlers_run_; }

  bool Answer() override {
    const LogEntry& entry = BoxEnd(LogEntry::Kind::kYesNo);
    answered_yes_ = entry.number != 0;
    return answered_yes_;
  }
  void BoxClosed() override { BoxEnd(LogEntry::Kind::kBoxClosed); }
  int32_t ListSelection() override { return Read(LogEntry::Kind::kListSelection).number; }
  std::string TypedText() override { return Read(LogEntry::Kind::kTypedText).text; }
  bool PictureFails() override { return Fails(LogEntry::Kind::kPictureFailed, pictures_loaded_); }
  bool SaveFails() override { return Fails(LogEntry::Kind::kSaveFailed, saves_made_); }

 private:
  bool AtEnd() const { return repeats_left_ == 0 && next_ == log_.size(); }
  // A run of ticks stands at the front until its last tick has been taken.
  const LogEntry& Peek() const { return repeats_left_ > 0 ? log_[next_ - 1] : log_[next_]; }
  const LogEntry& Take() {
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

  // Whether the step the rules take now (a picture's load, a save) failed
  // in the run: the log keeps a failure with the number of steps of its
  // kind that went through before it.
  bool Fails(LogEntry::Kind kind, int32_t& went_through) {
    if (!AtEnd() && Peek().kind == kind && Peek().number == went_through) {
      Take();
      return true;
    }
    ++went_through;
    return false;
  }

  // A read of the player's part that nothing can come before.
  const LogEntry& Read(LogEntry::Kind kind) {
    if (AtEnd()) throw LogEnded{};
    if (Peek().kind != kind) throw Refused{"the log does not answer what the rules asked"};
    return Take();
  }

  // The ticks that ran behind a box, then the box's end.
  const LogEntry& BoxEnd(LogEntry::Kind kind) {
    for (;;) {
      if (AtEnd()) throw LogEnded{};
      if (Peek().kind != LogEntry::Kind::kHandler) return Read(kind);
      RunHandler(Take(), true);
    }
  }

  // Runs a handler as the window's door runs it: an error ends the handler
  // and the game goes on.
  void RunHandler(const LogEntry& entry, bool behind_box) {
    const ReplayHandler* handler = HandlerNumbered(entry.handler);
    if (handler == nullptr) throw Refused{"the log runs a handler the game does not have"};
    if (handler->timer ? !screen_.TimerOn(*handler->timer)
                       : behind_box || !screen_.Usable(*handler->control)) {
      throw Refused{"the log runs " + std::string(handler->name) +
                    ", which the player could not reach then"};
    }
    ++handlers_run_;
    const bool restart = handler->rule == HandlerNamed("reClick")->rule;
    const RunPhase phase_before = game_.state.phase;
    answered_yes_ = false;
    try {
      handler->rule(game_);
    } catch (const GameError&) {
    } catch (const std::exception&) {
    }
    if (restart) watch_.RestartReturned(phase_before, answered_yes_, game_.state.phase);
    if (watch_.stage() == RunWatch::Stage::kNoRun)
      throw Refused{"the first press of the restart button starts no run"};
    watch_.HandlerReturned(game_.state.phase);
    if (watch_.stage() == RunWatch::Stage::kFinished) throw RunEnded{};
  }

  const std::vector<LogEntry>& log_;
  size_t next_ = 0;
  uint32_t repeats_left_ = 0;
  int32_t pictures_loaded_ = 0;
  int32_t saves_made_ = 0;
  bool answered_yes_ = false;
  uint64_t handlers_run_ = 0;
  RunWatch watch_;
  SystemRandom random_;
  // A save writes nothing here: it goes through, or fails as it failed in
  // the run.
  class ReplaySaves final : public SaveDoor {
   public:
    explicit ReplaySaves(PlayerPart& player) : player_(player) {}
    void Save(const std::function<void()>&) override {
      if (player_.SaveFails()) throw IoError(EIO);
    }

   private:
    PlayerPart& player_;
  } saves_{*this};
  // The game holds the screen, which is made next, and the screen the
  // game's state.
  Game game_{screen_, random_};
  ReplayScreen screen_;
};

// The first field in which the replayed outcome differs from the stored.
std::optional<std::string> Difference(const RunOutcome& stored, const RunOutcome& replayed) {
  const struct {
    bool same;
    const char* what;
  } fields[] = {
      {stored.score == replayed.score, "score"},
      {stored.name == replayed.name, "name"},
      {stored.level == replayed.level, "level"},
      {stored.days_left == replayed.days_left, "days left"},
      {stored.record == replayed.record, "record mark"},
      {stored.record_file == replayed.record_file, "my.dat"},
      {stored.results_sheet == replayed.results_sheet, "results sheet"},
      {stored.achievements_file == replayed.achievements_file, "ex.dat"},
      {stored.phase == replayed.phase, "phase"},
      {stored.state == replayed.state, "end state"},
  };
  for (const auto& field : fields) {
    if (!field.same) {
      return std::string("the stored ") + field.what + " is not the " + field.what +
             " the replay reaches";
    }
  }
  return std::nullopt;
}

void FillStored(CheckResult& result, const Replay& replay) {
  const RunOutcome& outcome = replay.outcome;
  result.game_version = replay.game_version;
  result.score = outcome.score;
  result.name = outcome.name;
  result.level = outcome.level;
  result.days_left = outcome.days_left;
  result.record = outcome.record;
  result.seed = replay.start.random.seed;
  result.draws = replay.start.random.draws;
}

void Check(std::string_view bytes, const ReplayTables& tables, CheckResult& result) {
  if (bytes.size() > kMaxReplayBytes) throw Refused{"larger than any replay (1 MiB)"};
  result.digest = DigestHex(Sha256Of(bytes));
  Replay replay;
  try {
    result.format = ReplayFormatOf(bytes);
    replay = DecodeReplay(bytes);
  } catch (const MalformedReplay& error) {
    throw Refused{error.what()};
  }
  FillStored(result, replay);
  if (replay.game_version != GameVersion()) {
    throw Refused{"made by version " + replay.game_version + " of the game, not " +
                  std::string(GameVersion())};
  }
  if (replay.tables != tables.digest) throw Refused{"played with other tables"};
  if (replay.start_record != RecordDigest(replay.start.state)) {
    throw Refused{"the record it started from does not match its digest"};
  }
  ReplayRun run(replay, tables.tables);
  run.Play();
  result.handlers_run = run.HandlersRun();
  const RunOutcome replayed = OutcomeOf(run.game(), run.Record());
  result.achievements = run.game().state.tmy.achievements;
  result.titles = EarnedTitles(result.achievements);
  result.record_file = replayed.record_file;
  result.achievements_file = replayed.achievements_file;
  result.results_sheet = replayed.results_sheet;
  if (const std::optional<std::string> difference = Difference(replay.outcome, replayed)) {
    throw Refused{*difference};
  }
}

}  // namespace

Digest TablesDigest(const GameTables& tables) {
  Sha256 hasher;
  for (const TextTable* table : {&tables.item_names, &tables.shop_lines, &tables.nakama_names,
                                 &tables.rare_names, &tables.map_names}) {
    for (const std::string& line : *table) {
      ByteWriter length;
      length.Count(line.size());
      hasher.Add(length.Written());
      hasher.Add(line);
    }
  }
  return hasher.Finish();
}

ReplayTables TablesOf(GameTables tables) {
  ReplayTables replay_tables{std::move(tables), {}};
  replay_tables.digest = TablesDigest(replay_tables.tables);
  return replay_tables;
}

ReplayTables TablesFromFolder(const std::filesystem::path& data_folder) {
  GameTables tables;
  LoadTables(GamePaths::Installed(data_folder, {}, {}), tables);
  return TablesOf(std::move(tables));
}

std::string_view GameVersion() { return PELUN3_GAME_VERSION; }

CheckResult CheckReplay(std::string_view bytes, const ReplayTables& tables) {
  CheckResult result;
  try {
    Check(bytes, tables, result);
    result.valid = true;
  } catch (const Refused& refusal) {
    result.reason = refusal.reason;
  } catch (const std::exception& fault) {
    result.reason = std::string("the replay could not be played: ") + fault.what();
  }
  return result;
}

}  // namespace pelun3::replay
