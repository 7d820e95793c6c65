// The three boards of the ranking and the query values that pick a part of
// one: every run, the last 30 days, the last 7 days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelun3::ranking {

enum class Board { kAll, kMonth, kWeek };

// "all", "month", "week"; an empty value is "all".
std::optional<Board> ParseBoard(std::string_view text);
std::string_view BoardName(Board board);
// The earliest time of receipt (microseconds since 1970) a board shows.
int64_t BoardSince(Board board, int64_t now_us);

// A query's count: plain decimal digits, at most `max`; nothing for anything
// else (a sign, blanks, letters, an overflow).
std::optional<int64_t> ParseCount(std::string_view text, int64_t max);

// "2027-01-04T19:58:32Z" and, shorter for the page, "2027-01-04 19:58".
std::string IsoDate(int64_t time_us);
std::string ShortDate(int64_t time_us);

}  // namespace pelun3::ranking
