// Feeds arbitrary bytes to the text-line reader as a file, reading text lines
// and number lines in an order the input chooses. What was read must come back
// unchanged through the writer, and a number line may only fail with the
// game's "not a number" error.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_check.h"
#include "state/game_error.h"
#include "state/text_lines.h"

namespace {

// More reads than the longest file of the game has lines (my.dat: 275).
constexpr int kReads = 300;

using Value = std::variant<std::string, int32_t>;

// Reads in the order of `numbers` (bit i set: read i is a number line) and
// collects what was read; a number that failed is left out.
std::vector<Value> ReadAll(const std::string& bytes, uint64_t numbers,
                           const std::string& bad_number) {
  pelun3::TextLineReader reader(bytes);
  std::vector<Value> values;
  for (int i = 0; i < kReads; ++i) {
    if ((numbers >> (i % 64)) & 1) {
      try {
        values.emplace_back(reader.ReadNumber());
      } catch (const pelun3::GameError& error) {
        FUZZ_CHECK(error.Text() == bad_number);
      }
    } else {
      values.emplace_back(reader.ReadLine());
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string bad_number = pelun3::NotANumberError().Text();
  FuzzedDataProvider input(data, size);
  const uint64_t numbers = input.ConsumeIntegral<uint64_t>();  // taken from the end
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const std::vector<Value> values = ReadAll(bytes, numbers, bad_number);
  size_t text_bytes = 0;
  for (const Value& value : values) {
    if (const auto* line = std::get_if<std::string>(&value)) {
      FUZZ_CHECK(line->find_first_of("\r\n\x1A") == std::string::npos);
      text_bytes += line->size();
    }
  }
  FUZZ_CHECK(text_bytes <= bytes.size());

  // Written out again and read in the same order, the file gives the same.
  pelun3::TextLineWriter writer;
  for (const Value& value : values) {
    if (const auto* line = std::get_if<std::string>(&value)) {
      writer.Line(*line);
    } else {
      writer.Number(std::get<int32_t>(value));
    }
  }
  pelun3::TextLineReader again(writer.Bytes());
  for (const Value& value : values) {
    if (const auto* line = std::get_if<std::string>(&value)) {
      FUZZ_CHECK(again.ReadLine() == *line);
    } else {
      FUZZ_CHECK(again.ReadNumber() == std::get<int32_t>(value));
    }
  }
  return 0;
}
