/*
 * Plays a replay again and decides whether it reaches the outcome it stores. Check tests the size,
 * the encoding, the game version, the tables and the start, and only then plays the run. A refusal
 * leaves it as a thrown ReplayRefused, which CheckReplay turns into a reason. Check fills the
 * caller's result as it goes, so a refused replay still reports what was read before the refusal.
 */
#include "replay/replay_check.h"

#include <exception>
#include <optional>

#include "replay/replay_file.h"
#include "replay/replay_run.h"
#include "replay/run_watch.h"
#include "replay/start_check.h"
#include "state/game_error.h"
#include "state/record_files.h"

namespace pelun3::replay {

namespace {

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
  // The order of the table decides which field is named when several differ: a wrong score is
  // reported before the end state that differs with it.
  for (const auto& field : fields) {
    if (!field.same) {
      return std::string("the stored ") + field.what + " is not the " + field.what +
             " the replay reaches";
    }
  }
  return std::nullopt;
}

// Copies what the file claims, before it is tested, so that a replay refused for its version or
// tables still shows its score and name.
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
  if (bytes.size() > kMaxReplayBytes) throw ReplayRefused{"larger than any replay (1 MiB)"};
  result.digest = DigestHex(Sha256Of(bytes));
  Replay replay;
  try {
    // Read apart from the decoding, so that the result has the format number even when
    // DecodeReplay refuses the file.
    result.format = ReplayFormatOf(bytes);
    replay = DecodeReplay(bytes);
  } catch (const MalformedReplay& error) {
    throw ReplayRefused{error.what()};
  }
  FillStored(result, replay);
  // Other rules or other tables could lead the same log to another outcome, so both are compared
  // before anything is played.
  if (replay.game_version != GameVersion()) {
    throw ReplayRefused{"made by version " + replay.game_version + " of the game, not " +
                        std::string(GameVersion())};
  }
  if (replay.tables != tables.digest) throw ReplayRefused{"played with other tables"};
  if (replay.start_record != RecordDigest(replay.start.state)) {
    throw ReplayRefused{"the record it started from does not match its digest"};
  }
  // The digest only ties the start to itself; whoever wrote the file could
  // have written any start, so it must also be one the game could make.
  if (const std::optional<std::string> unreachable = UnreachableStart(replay.start)) {
    throw ReplayRefused{"an unreachable start: " + *unreachable};
  }
  ReplayRun run(replay, tables.tables);
  run.Play();
  // This can be tested only after Play, as it needs the state the run started with.
  if (!SameKeptByNewGame(replay.start.state, run.Started())) {
    throw ReplayRefused{
        "an unreachable start: the run the new game throws away changed what the new game "
        "keeps"};
  }
  result.handlers_run = run.HandlersRun();
  const RunOutcome replayed = OutcomeOf(run.game(), run.Record());
  result.achievements = run.game().state.tmy.achievements;
  result.titles = EarnedTitles(result.achievements);
  // Set before the comparison, so the replayed files are in the result even when the outcomes
  // differ.
  result.record_file = replayed.record_file;
  result.achievements_file = replayed.achievements_file;
  result.results_sheet = replayed.results_sheet;
  if (const std::optional<std::string> difference = Difference(replay.outcome, replayed)) {
    throw ReplayRefused{*difference};
  }
}

}  // namespace

Digest TablesDigest(const GameTables& tables) {
  Sha256 hasher;
  for (const TextTable* table : {&tables.item_names, &tables.shop_lines, &tables.nakama_names,
                                 &tables.rare_names, &tables.map_names}) {
    for (const std::string& line : *table) {
      // Each line is hashed after its length, so that the lines "ab", "c" and "a", "bc" give
      // different digests.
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
  // Taken from the tables already moved into the result; the parameter no longer holds them.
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
    // Reached only when Check returns without throwing, so a valid result has an empty reason.
    result.valid = true;
  } catch (const ReplayRefused& refusal) {
    result.reason = refusal.reason;
  } catch (const std::exception& fault) {
    result.reason = std::string("the replay could not be played: ") + fault.what();
  }
  return result;
}

}  // namespace pelun3::replay
