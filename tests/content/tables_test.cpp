// The five text tables in the game folder: 256 lines each, CR LF after every
// line, every line valid CP932, and the contents the rules rely on: distinct
// item names, the shop's goods named like items 100 to 117, names that fit
// the list box and the map label.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/file_formats.h"
#include "state/sjis.h"

namespace pelun3::content {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLines = 256;
constexpr size_t kGoods = 18;  // items 100 to 117 have the shop's effects
constexpr size_t kItemsWithEffects = 118;
constexpr size_t kFirstGood = 100;
constexpr size_t kFuwaFuwasGift = 99;
// The list box is 141 pixels wide at a 13-pixel font: ten full-width
// characters, or twenty bytes of Shift_JIS.
constexpr size_t kListWidthBytes = 20;

std::vector<std::string> Table(const char* file) {
  const auto lines = CrLfLines(ReadBytes(fs::path(PELUN3_GAME_DIR) / "dat" / file));
  if (!lines) {
    ADD_FAILURE() << file << " is missing or has a line not ended by CR LF";
    return std::vector<std::string>(kLines);
  }
  return *lines;
}

std::vector<std::string> Named(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

void ExpectDistinct(const std::vector<std::string>& lines) {
  std::set<std::string> seen;
  for (const std::string& name : Named(lines))
    EXPECT_TRUE(seen.insert(name).second) << Cp932ToUtf8(name) << " twice";
}

// Half-width katakana (CP932 single bytes A6 to DF) and the full-width block
// both spell katakana; a name that switches between them mid-word looks like
// a typing slip, so each line keeps to one width.
enum class KatakanaWidths { kNone, kHalf, kFull, kBoth };

KatakanaWidths KatakanaIn(const std::string& utf8) {
  bool half = false;
  bool full = false;
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < utf8.size(); ++i)
      code = code << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3F);
    half = half || (code >= 0xFF65 && code <= 0xFF9F);
    full = full || (code >= 0x30A1 && code <= 0x30FE);
    at += length;
  }
  return half ? (full ? KatakanaWidths::kBoth : KatakanaWidths::kHalf)
              : (full ? KatakanaWidths::kFull : KatakanaWidths::kNone);
}

void ExpectFitsTheListBox(const std::vector<std::string>& lines) {
  for (const std::string& name : lines)
    EXPECT_LE(name.size(), kListWidthBytes) << Cp932ToUtf8(name);
}

TEST(TablesTest, EveryTableHas256CrLfLinesOfCp932) {
  for (const char* file : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
    SCOPED_TRACE(file);
    const std::vector<std::string> lines = Table(file);
    EXPECT_EQ(lines.size(), kLines);
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find('\x1A'), std::string::npos) << "0x1A would end the file early";
      EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(line)), line) << "not valid CP932: " << Cp932ToUtf8(line);
    }
  }
}

TEST(TablesTest, KatakanaWidthsAreToldApartAndNoTableLineMixesThem) {
  struct Row {
    const char* text;
    KatakanaWidths widths;
  };
  const Row rows[] = {
      {"やくそう", KatakanaWidths::kNone},         {"ﾎﾟｶﾎﾟｶ湯たんぽ", KatakanaWidths::kHalf},
      {"ペルンペルンの笛", KatakanaWidths::kFull}, {"ﾐﾙｸたっぷりパン", KatakanaWidths::kBoth},
      {"ｽﾗｲﾑー", KatakanaWidths::kBoth},  // a full-width long mark after half-width letters
  };
  for (const Row& row : rows) EXPECT_EQ(KatakanaIn(row.text), row.widths) << row.text;

  for (const char* file : {"item.dat", "shop.dat", "nakama.dat", "reaitem.dat", "name.dat"}) {
    SCOPED_TRACE(file);
    for (const std::string& line : Named(Table(file))) {
      const std::string utf8 = Cp932ToUtf8(line);
      EXPECT_NE(KatakanaIn(utf8), KatakanaWidths::kBoth) << utf8;
    }
  }
}

TEST(TablesTest, ItemsWithAnEffectAreNamedOnceAndTheRestStayEmpty) {
  const std::vector<std::string> items = Table("item.dat");
  ASSERT_EQ(items.size(), kLines);
  for (size_t i = 0; i < kLines; ++i) {
    // A named item beyond 117 would turn up in chests and do nothing.
    EXPECT_EQ(items[i].empty(), i >= kItemsWithEffects) << "item " << i;
  }
  EXPECT_FALSE(items[kFuwaFuwasGift].empty());
  ExpectDistinct(items);
  ExpectFitsTheListBox(items);
}

// Items 31 to 35 pay money when used: each is named for the coin it pays, and
// no other item carries a price in its name, so none promises money it does
// not give (a toy coin that paid real money read as a slip).
TEST(TablesTest, TheItemsThatPayAreNamedForTheirCoinAndNoOthers) {
  const std::vector<std::string> items = Table("item.dat");
  ASSERT_EQ(items.size(), kLines);
  struct Row {
    size_t item;
    const char* coin;
  };
  const Row payers[] = {{31, "10円"}, {32, "10円"}, {33, "5円"}, {34, "5円"}, {35, "5円"}};
  for (const Row& row : payers) {
    const std::string name = Cp932ToUtf8(items[row.item]);
    EXPECT_NE(name.find(row.coin), std::string::npos) << "item " << row.item << ": " << name;
  }
  for (size_t i = 0; i < kLines; ++i) {
    if (i >= 31 && i <= 35) continue;
    const std::string name = Cp932ToUtf8(items[i]);
    EXPECT_EQ(name.find("円"), std::string::npos) << "item " << i << ": " << name;
  }
}

TEST(TablesTest, ShopLineKNamesItem100PlusK) {
  const std::vector<std::string> shop = Table("shop.dat");
  const std::vector<std::string> items = Table("item.dat");
  ASSERT_EQ(shop.size(), kLines);
  ASSERT_EQ(items.size(), kLines);
  for (size_t k = 0; k < kGoods; ++k) EXPECT_EQ(shop[k], items[kFirstGood + k]) << "line " << k;
  // A further good would be an item without an effect, sold for money.
  for (size_t k = kGoods; k < kLines; ++k) EXPECT_TRUE(shop[k].empty()) << "line " << k;
}

TEST(TablesTest, CompanionsAndRareItemsArePlentyAndDistinct) {
  for (const char* file : {"nakama.dat", "reaitem.dat"}) {
    SCOPED_TRACE(file);
    std::vector<std::string> lines = Table(file);
    // The random pick draws among the first 255 lines.
    lines.resize(kLines - 1);
    EXPECT_GE(Named(lines).size(), 60u);
    ExpectDistinct(lines);
  }
}

TEST(TablesTest, MapNamesReadWellBeforeTheShrineWord) {
  const std::vector<std::string> maps = Table("name.dat");
  ASSERT_EQ(maps.size(), kLines);
  EXPECT_FALSE(maps[0].empty()) << "the first map is shown from the first step";
  EXPECT_GE(Named(maps).size(), 60u);
  ExpectDistinct(maps);
  ExpectFitsTheListBox(maps);
  const std::string& no = Sjis("の");
  for (const std::string& name : Named(maps)) {
    // "のほこら" follows the name: "…ののほこら" would stutter.
    EXPECT_FALSE(name.ends_with(no)) << Cp932ToUtf8(name);
  }
}

}  // namespace
}  // namespace pelun3::content
