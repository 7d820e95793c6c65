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
  Advances(const QString& paragraph, const QFont& font)
      : layout_(UnbrokenLayout(paragraph, font)), line_(layout_->lineAt(0)) {}
  qreal Width(int from, int to) const { return line_.cursorToX(to) - line_.cursorToX(from); }
  std::unique_ptr<QTextLayout> TakeLayout() { return std::move(layout_); }

 private:
  std::unique_ptr<QTextLayout> layout_;
  QTextLine line_;
};

int WithoutTrailingBlanks(const QString& text, int start, int end) {
  while (end > start && text[end - 1] == kBlank) --end;
  return end;
}

}  // namespace

std::unique_ptr<QTextLayout> UnbrokenLayout(const QString& text, const QFont& font) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  // Without the cache a layout throws its shaped glyphs away at endLayout and
  // shapes the text again at every draw.
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

std::vector<LineSpan> BreakIntoLines(const QString& paragraph, const QFont& font, qreal width,
                                     std::unique_ptr<QTextLayout>* unbroken) {
  const int size = static_cast<int>(paragraph.size());
  if (size == 0) return {LineSpan{}};
  const std::set<int> breaks = BreakOpportunities(paragraph);
  Advances advances(paragraph, font);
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
  if (unbroken != nullptr) *unbroken = advances.TakeLayout();
  return lines;
}

}  // namespace pelun3
