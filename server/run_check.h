// What the ranking needs to know of a replay: whether the server's own replay
// of it reached the outcome the file claims, and that outcome. The server
// believes nothing else of a file: every number it stores comes from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelun3::ranking {

struct CheckedRun {
  bool valid = false;
  // For an invalid run: which check failed, in English, for the client.
  std::string reason;
  int32_t score = 0;
  std::string name;  // Shift_JIS, as the record entry stored it
  int32_t level = 0;
  int32_t days_left = 0;
  // Whether the run beat the best score it started from, so that the game
  // asked for a name: only such runs enter the ranking.
  bool record = false;
  // The titles line the results sheet shows for the run, Shift_JIS
  // ("【…】" one after the other), empty when none was earned.
  std::string titles;
  // Identifies the replay's content: the same run sent twice is one entry.
  std::string digest;
};

// Replays a file against the game's tables. Must be safe to call from many
// threads at once; the server bounds how many run together.
class RunChecker {
 public:
  virtual ~RunChecker() = default;
  virtual CheckedRun Check(std::string_view replay) const = 0;
};

}  // namespace pelun3::ranking
