#include "replay/check_report.h"

#include <cstdio>

#include "state/sjis.h"

namespace pelun3::replay {

namespace {

std::string Quoted(const std::string& utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string CheckResultJson(const CheckResult& result) {
  std::string json = "{\"valid\": ";
  json += result.valid ? "true" : "false";
  if (!result.valid) json += ", \"reason\": " + Quoted(result.reason);
  json += ", \"score\": " + std::to_string(result.score);
  json += ", \"name\": " + Quoted(Cp932ToUtf8(result.name));
  json += ", \"level\": " + std::to_string(result.level);
  json += ", \"days_left\": " + std::to_string(result.days_left);
  json += ", \"record\": ";
  json += result.record ? "true" : "false";
  json += ", \"achievements\": [";
  for (size_t i = 0; i < result.titles.size(); ++i) {
    json += (i == 0 ? "" : ", ") + Quoted(Cp932ToUtf8(result.titles[i]));
  }
  json += "], \"seed\": " + std::to_string(result.seed);
  json += ", \"draws\": " + std::to_string(result.draws);
  json += ", \"format\": " + std::to_string(result.format);
  json += ", \"game_version\": " + Quoted(result.game_version);
  json += ", \"digest\": " + Quoted(result.digest);
  return json + "}";
}

}  // namespace pelun3::replay
