// Where the wrapped labels break a paragraph: a full-width space is a
// character like any other, only half-width blanks vanish at a break. The
// fixed-pitch face makes every full-width character 16 pixels wide and every
// half-width one 8, so each row can count in characters.
#include "window/label_lines.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "window/fonts.h"

namespace pelun3 {

void PrintTo(const LineSpan& span, std::ostream* out) {
  *out << "{" << span.start << ", " << span.length << "}";
}

namespace {

constexpr int kFullWidth = 16;

TEST(BreakIntoLines, FullWidthSpacesWrapAndOnlyHalfWidthBlanksAreAbsorbed) {
  const QString spaces20 = QString(20, QChar(0x3000));
  const struct {
    const char* what;
    QString paragraph;
    int full_widths;  // the line's width in full-width characters
    std::vector<LineSpan> lines;
  } rows[] = {
      {"a run of full-width spaces fills line after line",
       QString::fromUtf8("あ") + spaces20 + QString::fromUtf8("い"),
       10,
       {{0, 10}, {10, 10}, {20, 2}}},
      {"a full-width space starting a line stays on it",
       QString::fromUtf8("ああ　あ"),
       2,
       {{0, 2}, {2, 2}}},
      {"half-width blanks at a break are left out",
       QStringLiteral("abcd   efgh"),
       2,
       {{0, 4}, {7, 4}}},
      {"half-width blanks after a full-width space at a break are left out",
       QString::fromUtf8("ああ　  いい"),
       3,
       {{0, 3}, {5, 2}}},
      {"half-width blanks inside a line stay", QStringLiteral("ab cd"), 3, {{0, 5}}},
      {"kana break between any two", QString::fromUtf8("ペルンペルン"), 4, {{0, 4}, {4, 2}}},
      {"a word wider than the line stands alone",
       QStringLiteral("abcdefghij kl"),
       2,
       {{0, 10}, {11, 2}}},
      {"an empty paragraph is one empty line", QString(), 4, {{0, 0}}},
  };
  InstallFontSubstitutes();
  const QFont fixed_pitch = GameFont(Face::kGothic, kFullWidth);
  for (const auto& row : rows) {
    EXPECT_EQ(BreakIntoLines(row.paragraph, fixed_pitch, row.full_widths * kFullWidth), row.lines)
        << row.what;
  }
}

}  // namespace
}  // namespace pelun3
