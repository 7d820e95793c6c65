#include "window/game_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "window/label_lines.h"

namespace pelun3 {

GameLabel::GameLabel(QWidget* parent, bool word_wrap) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(word_wrap);
}

int GameLabel::LinePitch() const {
  const int pixels = font().pixelSize();
  return pixels > 0 ? pixels : fontMetrics().height();
}

GameLabel::Line GameLabel::MakeLine(const QString& text, const QFont& font) {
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
  return {std::move(layout), std::nullopt};
}

// The glyphs' boxes are cheap but rounded out to whole pixels; where they
// would cross an edge the outlines say exactly.
QRectF GameLabel::Line::Ink(const QFont& font, qreal room_below) const {
  if (!ink) {
    const QRectF boxes = QFontMetricsF(font).tightBoundingRect(layout->text());
    if (boxes.bottom() <= room_below) {
      ink = boxes;
    } else {
      QPainterPath outlines;
      outlines.addText(0, 0, font, layout->text());
      ink = outlines.boundingRect();
    }
  }
  return *ink;
}

namespace {

// Enough for the score strip's texts of a stretch of a run.
constexpr size_t kLaidOutCaptions = 16;

}  // namespace

const std::vector<GameLabel::Line>& GameLabel::Lines(int width) const {
  const int wrap_width = wordWrap() ? width : -1;
  if (font() != laid_out_font_) {
    laid_out_.clear();
    laid_out_font_ = font();
  }
  const QString& caption = text();
  for (auto kept = laid_out_.begin(); kept != laid_out_.end(); ++kept) {
    if (kept->width != wrap_width || kept->text != caption) continue;
    std::rotate(kept, kept + 1, laid_out_.end());
    return laid_out_.back().lines;
  }
  if (laid_out_.size() == kLaidOutCaptions) laid_out_.erase(laid_out_.begin());
  LaidOut& made = laid_out_.emplace_back(LaidOut{caption, wrap_width, {}});
  for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
    if (!wordWrap()) {
      made.lines.push_back(MakeLine(paragraph, laid_out_font_));
      continue;
    }
    for (const LineSpan& span : BreakIntoLines(paragraph, laid_out_font_, width)) {
      made.lines.push_back(MakeLine(paragraph.mid(span.start, span.length), laid_out_font_));
    }
  }
  return made.lines;
}

int GameLabel::heightForWidth(int width) const {
  return static_cast<int>(Lines(width).size()) * LinePitch();
}

QSize GameLabel::sizeHint() const {
  const std::vector<Line>& lines = Lines(wordWrap() ? width() : -1);
  qreal widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.layout->lineAt(0).naturalTextWidth());
  return QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(lines.size()) * LinePitch());
}

QSize GameLabel::minimumSizeHint() const { return sizeHint(); }

// A label whose minimum and maximum sizes differ asks the window for a new
// layout at every new caption (QLabel::setText calls updateGeometry), a
// posted event and a wakeup of the loop; the window places its controls
// itself and lays nothing out, so a label holds whatever size it was given.
void GameLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  setFixedSize(event->size());
}

void GameLabel::paintEvent(QPaintEvent*) {
  const QRect area = contentsRect();
  const int pitch = LinePitch();
  const std::vector<Line>& lines = Lines(area.width());
  // Only lines that fit whole are drawn.
  const auto shown = static_cast<size_t>(std::clamp<qsizetype>(area.height() / pitch, 0, std::ssize(lines)));
  if (shown == 0) return;
  const QFontMetricsF metrics(font());
  const qreal em_top = metrics.ascent();
  // Glyphs reach at most the face's descent below their baseline; only when
  // that crosses the bottom edge is the ink of the text looked at.
  const qreal last_baseline = static_cast<qreal>((shown - 1) * pitch) + em_top;
  qreal raise = 0;
  if (last_baseline + metrics.descent() > area.height()) {
    const qreal room_below = area.height() - last_baseline;
    const qreal past_bottom = lines[shown - 1].Ink(font(), room_below).bottom() - room_below;
    const qreal room_above = em_top + lines.front().Ink(font(), room_below).top();
    raise = std::clamp(past_bottom, 0.0, std::max(room_above, 0.0));
  }
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  for (size_t i = 0; i < shown; ++i) {
    const QTextLine line = lines[i].layout->lineAt(0);
    const qreal x = (alignment() & Qt::AlignRight) ? area.width() - line.naturalTextWidth() : 0;
    const qreal baseline = static_cast<qreal>(i * pitch) + em_top - raise;
    lines[i].layout->draw(&painter, QPointF(area.left() + x, area.top() + baseline - line.ascent()));
  }
}

}  // namespace pelun3
