/*
 * Builds the JSON object by appending its fields to one string in a fixed order. The reason is
 * written only for a refused replay; the other fields are written either way, with their defaults
 * where the check stopped before filling them.
 */
#include "replay/check_report.h"

#include "state/json_text.h"
#include "state/sjis.h"

namespace pelun3::replay {

std::string CheckResultJson(const CheckResult& result) {
  std::string json = "{\"valid\": ";
  json += result.valid ? "true" : "false";
  if (!result.valid) json += ", \"reason\": " + JsonString(result.reason);
  json += ", \"score\": " + std::to_string(result.score);
  // Converted before quoting, since the second byte of a Shift_JIS character can be 0x5C, the
  // backslash.
  json += ", \"name\": " + JsonString(Cp932ToUtf8(result.name));
  json += ", \"level\": " + std::to_string(result.level);
  json += ", \"days_left\": " + std::to_string(result.days_left);
  json += ", \"record\": ";
  json += result.record ? "true" : "false";
  json += ", \"achievements\": [";
  for (size_t i = 0; i < result.titles.size(); ++i) {
    json += (i == 0 ? "" : ", ") + JsonString(Cp932ToUtf8(result.titles[i]));
  }
  json += "], \"seed\": " + std::to_string(result.seed);
  json += ", \"draws\": " + std::to_string(result.draws);
  json += ", \"format\": " + std::to_string(result.format);
  json += ", \"game_version\": " + JsonString(result.game_version);
  json += ", \"digest\": " + JsonString(result.digest);
  return json + "}";
}

}  // namespace pelun3::replay
