/*
 * Turns one press or tick into the words a screen reader speaks. ViewOf takes a snapshot of the
 * state before and after, and DescribeOutcome joins the typed messages with whatever differs
 * between the two. Both snapshots must come from ViewOf, since status lines are compared as text,
 * by position. StatusSummary stands apart and reads the current state directly.
 */
#include "window/outcome_text.h"

#include "adventure/refresh_status.h"
#include "adventure/score.h"
#include "adventure/status_display.h"
#include "state/sjis.h"

namespace pelun3 {

namespace {

// Splits at each CR and keeps empty lines, so that a line's index stays its place in the panel:
// "A\r\rB" gives "A", "", "B".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// True only on the step into the end: going from kRecordEntryOpen to kRunOver is not a second end,
// so the score is not told again.
bool RunEnded(const OutcomeView& before, const OutcomeView& after) {
  const auto over = [](RunPhase phase) {
    return phase == RunPhase::kRunOver || phase == RunPhase::kRecordEntryOpen;
  };
  return over(after.phase) && !over(before.phase);
}

void AddLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += '\r';
  text += line;
}

}  // namespace

// The status as the next refresh shows it, 10 ms on: an item used or bought
// changes the item total only there.
OutcomeView ViewOf(const GameState& state) {
  GameState shown = state;
  shown.tmy.item_total = SumOfItemCounts(state.tmy);
  return {StatusText(shown), DaysLabel(state), state.phase, state.score,
          state.tmy.achievements.angel_count};
}

Outcome DescribeOutcome(const std::vector<std::string>& messages, const OutcomeView& before,
                        const OutcomeView& after, bool completed) {
  Outcome outcome;
  for (const std::string& message : messages) AddLine(outcome.text, message);
  // Only lines that changed are told, in the panel's order: the days, then
  // the level, HP, MP, the statistics, the gold, the items and companions.
  if (after.days != before.days) AddLine(outcome.text, after.days);
  const std::vector<std::string> was = Lines(before.status);
  const std::vector<std::string> now = Lines(after.status);
  for (size_t line = 0; line < now.size(); ++line) {
    // A line that became empty differs too, but AddLine drops it, so nothing is said of it.
    if (line >= was.size() || was[line] != now[line]) AddLine(outcome.text, now[line]);
  }
  const bool ended = RunEnded(before, after);
  if (ended) AddLine(outcome.text, ScoreLabel(after.score));
  if (after.phase == RunPhase::kRecordEntryOpen && before.phase != after.phase) {
    AddLine(outcome.text, Sjis("新記録達成！！！　名前を入力してください"));
  }
  if (completed && before.phase == RunPhase::kRecordEntryOpen &&
      after.phase == RunPhase::kRunOver) {
    AddLine(outcome.text, Sjis("記録を保存しました"));
  }
  // A change of angel_count in either direction counts, even when no line of text came of it.
  outcome.assertive = ended || after.angel_count != before.angel_count;
  return outcome;
}

std::string StatusSummary(const GameState& state) {
  const Tmy& tmy = state.tmy;
  const std::string comma = Sjis("、");
  return DaysLabel(state) + comma + "HP:" + std::to_string(tmy.hp) + "/" +
         std::to_string(tmy.max_hp) + comma + "MP:" + std::to_string(tmy.mp) + "/" +
         std::to_string(tmy.max_mp) + comma + "LV:" + std::to_string(ShownLevel(state)) + comma +
         "GOLD:" + std::to_string(tmy.gold) + "G" + comma + ScoreLabel(state.score);
}

}  // namespace pelun3
