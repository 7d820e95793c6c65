// Where the window's word-wrapped labels break a paragraph into lines. Qt's
// own wrapping takes the full-width space (U+3000) for a blank: a run of them
// hangs past the end of a line and is never carried over, so the title
// screen's 75 of them vanish. Here a full-width space is a character of its
// own width that wraps like a kanji; only half-width blanks are absorbed at a
// break. Elsewhere a line breaks where Unicode allows it, as Qt's does.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace pelun3 {

// Characters [start, start + length) of a paragraph make up one line; the
// half-width blanks it ends or starts with at a break are left out.
struct LineSpan {
  int start = 0;
  int length = 0;
  bool operator==(const LineSpan&) const = default;
};

// `text` in `font` on one line that never wraps, keeping its shaped glyphs
// for every draw.
std::unique_ptr<QTextLayout> UnbrokenLayout(const QString& text, const QFont& font);

// The lines of `paragraph` (no line break in it) at `width` pixels in `font`.
// Each line takes as much as fits; a piece that cannot be broken and is wider
// than the line stands on a line of its own. An empty paragraph is one empty
// line. With `unbroken`, a paragraph that is not empty also gives the
// UnbrokenLayout of itself that measured its lines.
std::vector<LineSpan> BreakIntoLines(const QString& paragraph, const QFont& font, qreal width,
                                     std::unique_ptr<QTextLayout>* unbroken = nullptr);

}  // namespace pelun3
