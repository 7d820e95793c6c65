/*
 * Turns query text into a board or a bounded count, a board into its start time, and times into
 * UTC text. Windows count back from the caller's now_us, so nothing here reads the clock.
 */
#include "server/boards.h"

#include <ctime>
#include <string>

namespace pelun3::ranking {
namespace {

// The first factor is 64-bit because the product, 86,400,000,000, would overflow a 32-bit int.
constexpr int64_t kDayUs = int64_t{86400} * 1000 * 1000;

std::string FormatUtc(int64_t time_us, const char* format) {
  const std::time_t seconds = static_cast<std::time_t>(time_us / 1000000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  const size_t size = std::strftime(text, sizeof text, format, &parts);
  return std::string(text, size);
}

}  // namespace

std::optional<Board> ParseBoard(std::string_view text) {
  if (text.empty() || text == "all") return Board::kAll;
  if (text == "month") return Board::kMonth;
  if (text == "week") return Board::kWeek;
  return std::nullopt;
}

std::string_view BoardName(Board board) {
  switch (board) {
    case Board::kMonth:
      return "month";
    case Board::kWeek:
      return "week";
    case Board::kAll:
      break;
  }
  return "all";
}

int64_t BoardSince(Board board, int64_t now_us) {
  switch (board) {
    case Board::kMonth:
      return now_us - 30 * kDayUs;
    case Board::kWeek:
      return now_us - 7 * kDayUs;
    case Board::kAll:
      break;
  }
  // The lowest possible time, so no run is too old for the full board.
  return INT64_MIN;
}

std::optional<int64_t> ParseCount(std::string_view text, int64_t max) {
  // Eighteen digits give at most 999999999999999999, which fits int64_t, so the loop cannot
  // overflow. Leading zeros count towards the length.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

std::string IsoDate(int64_t time_us) { return FormatUtc(time_us, "%Y-%m-%dT%H:%M:%SZ"); }
std::string ShortDate(int64_t time_us) { return FormatUtc(time_us, "%Y-%m-%d %H:%M"); }

}  // namespace pelun3::ranking
