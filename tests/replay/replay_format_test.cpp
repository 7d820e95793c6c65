// The parts of the file format a reader must agree on bit for bit: the
// SHA-256 of the digests and checksum, the zigzag and LEB128 numbers, and the
// JSON that --verify prints.
#include <gtest/gtest.h>

#include "replay/byte_codec.h"
#include "replay/check_report.h"
#include "replay/sha256.h"
#include "state/sjis.h"

namespace pelun3::replay {
namespace {

// The 56-byte row leaves no room in its 64-byte block for the padding and the 8-byte length, so a
// second block is needed. A million bytes fill exactly 15625 blocks, so the padding takes a block
// of its own.
TEST(Sha256Test, MatchesThePublishedDigests) {
  const struct {
    std::string input;
    const char* digest;
  } rows[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DigestHex(Sha256Of(row.input)), row.digest) << row.input.substr(0, 10);
  }
}

TEST(ByteCodecTest, NumbersComeBackAsTheyWereWritten) {
  // Zigzag puts the sign in the lowest bit: 0, -1, 1 become 0, 1, 2. So -64 becomes 127 and 64
  // becomes 128, either side of the one-byte limit, and the two extremes fill all 32 bits.
  const int32_t numbers[] = {0, 1, -1, 63, -64, 64, 365, INT32_MAX, INT32_MIN};
  ByteWriter writer;
  for (const int32_t number : numbers) writer.Signed(number);
  writer.Count(UINT64_MAX);
  writer.Bytes("name");
  // Values must be read back in the order they were written.
  ByteReader reader(writer.Written());
  for (const int32_t number : numbers) EXPECT_EQ(reader.Signed(), number);
  EXPECT_EQ(reader.Count(UINT64_MAX), UINT64_MAX);
  // The argument is the longest length accepted, not the length to read; a string exactly at the
  // bound passes.
  EXPECT_EQ(reader.Bytes(4), "name");
  EXPECT_EQ(reader.Left(), 0u);
}

TEST(ByteCodecTest, SmallNumbersTakeOneByte) {
  ByteWriter writer;
  writer.Signed(-64);
  writer.Signed(63);
  writer.Count(127);
  EXPECT_EQ(writer.Written().size(), 3u);
}

TEST(ByteCodecTest, TheReaderStopsAtItsEndAndItsBounds) {
  const struct {
    const char* name;
    // In the over-bound count, 0x90 0x4e decodes as 16 + 78 * 128 = 10000, past 1000. The string
    // literals are split after \x05 because the hex escape would otherwise swallow the letters a
    // to f.
    std::string bytes;
    std::function<void(ByteReader&)> read;
  } rows[] = {
      {"a count cut short", "\x80", [](ByteReader& r) { r.Count(1000); }},
      {"a count over its bound", "\x90\x4e", [](ByteReader& r) { r.Count(1000); }},
      {"a count of more than 64 bits", std::string(10, '\xff') + "\x01",
       [](ByteReader& r) { r.Count(UINT64_MAX); }},
      {"a string longer than the file",
       "\x05"
       "abc",
       [](ByteReader& r) { r.Bytes(100); }},
      {"a string over its bound",
       "\x05"
       "abcde",
       [](ByteReader& r) { r.Bytes(4); }},
      {"a fixed number cut short", "\x01\x02", [](ByteReader& r) { r.U32(); }},
  };
  for (const auto& row : rows) {
    ByteReader reader(row.bytes);
    EXPECT_THROW(row.read(reader), MalformedReplay) << row.name;
  }
}

TEST(CheckReportTest, PrintsOneObjectInUtf8) {
  CheckResult result;
  result.valid = true;
  result.score = 5420;
  // The quote inside the name must come out escaped, or it would end the JSON string early.
  result.name = Sjis("ペルン\"");
  result.level = 12;
  result.days_left = -2;
  result.record = true;
  result.titles = {Sjis("【光速ネコ】")};
  // The largest 32-bit seed shows that it is printed unsigned, not as -1.
  result.seed = 4294967295u;
  result.format = 1;
  result.game_version = "1.0";
  result.digest = "ab";
  EXPECT_EQ(CheckResultJson(result),
            "{\"valid\": true, \"score\": 5420, \"name\": \"ペルン\\\"\", \"level\": 12, "
            "\"days_left\": -2, \"record\": true, \"achievements\": [\"【光速ネコ】\"], "
            "\"seed\": 4294967295, \"draws\": 0, \"format\": 1, \"game_version\": \"1.0\", "
            "\"digest\": \"ab\"}");
}

TEST(CheckReportTest, ARefusalSaysWhy) {
  CheckResult result;
  result.reason = "played with other tables\n";
  const std::string json = CheckResultJson(result);
  EXPECT_NE(json.find("\"valid\": false, \"reason\": \"played with other tables\\u000a\""),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace pelun3::replay
