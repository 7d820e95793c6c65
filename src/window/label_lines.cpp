#include "window/label_lines.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <set>

namespace pelun3 {

namespace {

constexpr QChar kFullWidthSpace(0x3000);
constexpr QChar kBlank(u' ');

// The places where a line may end: Unicode's break opportunities, and both
// sides of every full-width space, which Unicode lets a line break only after
// (and never inside a run of them).
std::set<int> BreakOpportunities(const QString& paragraph) {
  std::set<int> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    breaks.insert(static_cast<int>(at));
  }
  for (int at = 0; at < paragraph.size(); ++at) {
    if (paragraph[at] != kFullWidthSpace) continue;
    if (at > 0) breaks.insert(at);
    breaks.insert(at + 1);
  }
  breaks.insert(static_cast<int>(paragraph.size()));
  return breaks;
}

// The paragraph laid out on one unbroken line, so that every character's
// place includes the shaping and kerning of its neighbours.
class Advances {
 public:
  Advances(const QString& paragraph, const QFont& font) : layout_(paragraph, font) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
  }
  qreal Width(int from, int to) const { return line_.cursorToX(to) - line_.cursorToX(from); }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

int WithoutTrailingBlanks(const QString& text, int start, int end) {
  while (end > start && text[end - 1] == kBlank) --end;
  return end;
}

}  // namespace

std::vector<LineSpan> BreakIntoLines(const QString& paragraph, const QFont& font, qreal width) {
  const int size = static_cast<int>(paragraph.size());
  if (size == 0) return {LineSpan{}};
  const std::set<int> breaks = BreakOpportunities(paragraph);
  const Advances advances(paragraph, font);
  std::vector<LineSpan> lines;
  int start = 0;
  while (start < size) {
    // The first piece always stands on the line, however wide.
    auto next = breaks.upper_bound(start);
    int end = *next;
    for (++next; next != breaks.end(); ++next) {
      if (advances.Width(start, WithoutTrailingBlanks(paragraph, start, *next)) > width) break;
      end = *next;
    }
    lines.push_back({start, WithoutTrailingBlanks(paragraph, start, end) - start});
    start = end;
    // A line that broke before half-width blanks does not start with them.
    while (start < size && paragraph[start] == kBlank) ++start;
  }
  return lines;
}

}  // namespace pelun3
