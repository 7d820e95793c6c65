#include "window/game_label.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "window/label_lines.h"
#include "window/qt_text.h"

namespace pelun3 {

// The window's safe area (none on a desktop) is the window's affair; a label
// that looked it up would walk to its window at every contentsRect.
GameLabel::GameLabel(QWidget* parent, bool word_wrap) : QLabel(parent) {
  setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(word_wrap);
}

// A label that fills its background with an opaque brush paints it itself,
// with the painter that draws its text: Qt would open a painter of its own
// for the background at every frame.
void GameLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    setAttribute(Qt::WA_OpaquePaintEvent,
                 autoFillBackground() && palette().brush(backgroundRole()).isOpaque());
  }
}

int GameLabel::LinePitch() const {
  const int pixels = font().pixelSize();
  return pixels > 0 ? pixels : fontMetrics().height();
}

GameLabel::Line GameLabel::MakeLine(const QString& text, const QFont& font) {
  return {UnbrokenLayout(text, font), std::nullopt, {}};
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

// A line's edges cost a cursorToX each; they are measured once for all.
qreal GameLabel::Line::Edge(qsizetype position) const {
  if (edges.empty()) {
    const QTextLine line = layout->lineAt(0);
    const auto size = layout->text().size();
    edges.reserve(static_cast<size_t>(size) + 1);
    for (qsizetype at = 0; at <= size; ++at) edges.push_back(line.cursorToX(static_cast<int>(at)));
  }
  return edges[static_cast<size_t>(position)];
}

namespace {

// Enough for the score strip's texts of a stretch of a run.
constexpr size_t kLaidOutCaptions = 16;

// The captions a label keeps, the latest last: the one `matches` finds is
// moved last and given, or none is found. The last is searched first, since
// a caption is mostly the one before again.
template <typename Kept, typename Matches>
Kept* FindLatest(std::vector<Kept>& kept, Matches matches) {
  const auto found = std::find_if(kept.rbegin(), kept.rend(), matches);
  if (found == kept.rend()) return nullptr;
  std::rotate(std::prev(found.base()), found.base(), kept.end());
  return &kept.back();
}

// Keeps one more caption, letting the oldest go when the label holds all it
// keeps.
template <typename Kept>
Kept& KeepLatest(std::vector<Kept>& kept, Kept made) {
  if (kept.size() == kLaidOutCaptions) kept.erase(kept.begin());
  return kept.emplace_back(std::move(made));
}

}  // namespace

const GameLabel::FaceFigures& GameLabel::Face() const {
  if (font() != laid_out_font_) {
    laid_out_.clear();
    laid_out_font_ = font();
    const QFontMetricsF metrics(laid_out_font_);
    face_ = {metrics.ascent(), metrics.descent(), metrics.minLeftBearing(),
             metrics.minRightBearing()};
  }
  return face_;
}

const GameLabel::LaidOut& GameLabel::Laid(const QString& caption, int width) const {
  const int wrap_width = wordWrap() ? width : -1;
  Face();
  if (const LaidOut* kept = FindLatest(laid_out_, [&](const LaidOut& laid) {
        return laid.width == wrap_width && laid.text == caption;
      })) {
    return *kept;
  }
  LaidOut& made =
      KeepLatest(laid_out_, LaidOut{caption, wrap_width, {}, std::nullopt, std::nullopt, 0});
  for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
    if (!wordWrap()) {
      made.lines.push_back(MakeLine(paragraph, laid_out_font_));
      continue;
    }
    std::unique_ptr<QTextLayout> unbroken;
    const std::vector<LineSpan> spans = BreakIntoLines(paragraph, laid_out_font_, width, &unbroken);
    // A paragraph that stands whole on one line is drawn from the layout
    // that measured it, the same as its own line would be.
    if (unbroken && spans.size() == 1 &&
        spans.front() == LineSpan{0, static_cast<int>(paragraph.size())}) {
      made.lines.push_back({std::move(unbroken), std::nullopt, {}});
      continue;
    }
    for (const LineSpan& span : spans) {
      made.lines.push_back(MakeLine(paragraph.mid(span.start, span.length), laid_out_font_));
    }
  }
  return made;
}

int GameLabel::heightForWidth(int width) const {
  return static_cast<int>(Laid(width).lines.size()) * LinePitch();
}

QSize GameLabel::sizeHint() const {
  const std::vector<Line>& lines = Laid(wordWrap() ? width() : -1).lines;
  qreal widest = 0;
  for (const Line& line : lines)
    widest = std::max(widest, line.layout->lineAt(0).naturalTextWidth());
  return QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(lines.size()) * LinePitch());
}

QSize GameLabel::minimumSizeHint() const { return sizeHint(); }

// A label whose minimum and maximum sizes differ asks the window for a new
// layout at every new caption (QLabel::setText calls updateGeometry), a
// posted event and a wakeup of the loop; the window places its controls
// itself and lays nothing out, so a label holds whatever size it was given.
// The raises kept were worked out for the old size.
void GameLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  setFixedSize(event->size());
  laid_out_.clear();
  asked_ = QRect();
}

size_t GameLabel::ShownLines(const LaidOut& laid, int height) const {
  return static_cast<size_t>(
      std::clamp<qsizetype>(height / LinePitch(), 0, std::ssize(laid.lines)));
}

// Glyphs reach at most the face's descent below their baseline; only when
// that crosses the bottom edge is the ink of the text looked at.
qreal GameLabel::Raise(const LaidOut& laid, int height) const {
  if (laid.raise) return *laid.raise;
  const size_t shown = ShownLines(laid, height);
  laid.raise = 0;
  if (shown == 0) return 0;
  const qreal em_top = Face().ascent;
  const qreal last_baseline = static_cast<qreal>((shown - 1) * LinePitch()) + em_top;
  if (last_baseline + Face().descent <= height) return 0;
  const qreal room_below = height - last_baseline;
  const qreal past_bottom = laid.lines[shown - 1].Ink(font(), room_below).bottom() - room_below;
  const qreal room_above = em_top + laid.lines.front().Ink(font(), room_below).top();
  laid.raise = std::clamp(past_bottom, 0.0, std::max(room_above, 0.0));
  return *laid.raise;
}

// Pixels left of the first character that differs (and of the one before
// it, whose advance a kerning pair may change) stay as they are, as do
// pixels right of both captions' ink; the face's bearings say how far a
// glyph's ink reaches past its advance.
std::optional<QRect> GameLabel::ChangedArea(const QString& from, const QString& to) const {
  const QRect area = contentsRect();
  const auto one_line = [](const QString& text) { return !text.contains(QLatin1Char('\n')); };
  if (wordWrap() || (alignment() & Qt::AlignRight) || area.height() < LinePitch() ||
      !one_line(to) || !one_line(from)) {
    return std::nullopt;
  }
  qsizetype same = 0;
  while (same < to.size() && same < from.size() && to[same] == from[same]) ++same;
  same = std::max<qsizetype>(same - 1, 0);
  if (same > 0 && to[same].isLowSurrogate()) --same;
  // Each caption's figures are taken before the next is looked up: the
  // lookup moves the captions kept.
  const LaidOut& before = Laid(from, area.width());
  const qreal raise_before = Raise(before, area.height());
  qreal left = before.lines.front().Edge(same);
  qreal right = before.lines.front().Edge(from.size());
  const LaidOut& after = Laid(to, area.width());
  if (Raise(after, area.height()) != raise_before) return std::nullopt;
  left = std::min(left, after.lines.front().Edge(same));
  right = std::max(right, after.lines.front().Edge(to.size()));
  left += std::min(Face().min_left_bearing, 0.0);
  right -= std::min(Face().min_right_bearing, 0.0);
  const int first = std::max(static_cast<int>(std::floor(left)) - 1, 0);
  const int end = std::min(static_cast<int>(std::ceil(right)) + 1, area.width());
  if (end <= first) return QRect();
  return QRect(area.left() + first, area.top(), end - first, area.height());
}

void GameLabel::SetCaption(std::string_view sjis) {
  const auto* kept =
      FindLatest(converted_, [sjis](const auto& converted) { return converted.first == sjis; });
  Show(kept != nullptr ? kept->second
                       : KeepLatest(converted_, {std::string(sjis), ToQt(sjis)}).second);
}

void GameLabel::Show(const QString& caption) {
  if (caption == text()) return;
  // QLabel asks for a paint of the whole label at a new text; that request
  // is held off, and only the part that changes asks for its paint.
  setAttribute(Qt::WA_UpdatesDisabled);
  setText(caption);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  if (!holding_) AskForPaint();
}

void GameLabel::AskForPaint() {
  if (requested_ == text()) return;
  // A label not shown lays nothing out until it is.
  const std::optional<QRect> changed =
      isVisible() && updatesEnabled() ? ChangedArea(requested_, text()) : std::nullopt;
  requested_ = text();
  if (!changed) {
    update();
    return;
  }
  if (changed->isEmpty() || asked_.contains(*changed)) return;
  asked_ = *changed;
  update(*changed);
}

void GameLabel::HoldPaints() {
  holding_ = true;
  if (watching_window_) return;
  window()->installEventFilter(this);
  watching_window_ = true;
}

void GameLabel::ShowHeldChanges() {
  holding_ = false;
  AskForPaint();
}

// The window's paints all pass through its update request.
bool GameLabel::eventFilter(QObject* watched, QEvent* event) {
  if (holding_ && watched == window() &&
      (event->type() == QEvent::UpdateRequest || event->type() == QEvent::WindowBlocked)) {
    AskForPaint();
  }
  return false;
}

// A target image of one pixel per pixel, reached through whole-pixel
// offsets, takes the same pixels from a copy as from the text drawn on it;
// the copy is drawn in the target's own format, so that the text is blended
// into the same numbers.
const QImage* GameLabel::Picture(const LaidOut& laid, QPainter& painter) const {
  const QBrush& paper = palette().brush(backgroundRole());
  if (!testAttribute(Qt::WA_OpaquePaintEvent) || paper.style() != Qt::SolidPattern || wordWrap() ||
      (alignment() & Qt::AlignRight)) {
    return nullptr;
  }
  const QPaintDevice* target =
      painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  if (target == nullptr || target->devType() != QInternal::Image ||
      target->devicePixelRatio() != 1.0)
    return nullptr;
  const QTransform& placement = painter.deviceTransform();
  if (placement.type() > QTransform::TxTranslate || placement.dx() != std::round(placement.dx()) ||
      placement.dy() != std::round(placement.dy())) {
    return nullptr;
  }
  const QImage::Format format = static_cast<const QImage*>(target)->format();
  const QColor pen = palette().color(foregroundRole());
  const QRect area = contentsRect();
  if (laid.picture && laid.picture->image.format() == format && laid.picture->pen == pen &&
      laid.picture->paper == paper.color() && laid.picture->area == area) {
    return &laid.picture->image;
  }
  if (++laid.paints < 2) return nullptr;
  // Right of the ink the label is its background; the face's bearings say
  // how far a glyph's ink reaches past its advance.
  qreal ink_right = 0;
  for (size_t i = 0; i < ShownLines(laid, area.height()); ++i) {
    const Line& line = laid.lines[i];
    ink_right = std::max(ink_right, line.Edge(line.layout->text().size()));
  }
  ink_right += area.left() - std::min(Face().min_right_bearing, 0.0);
  const int picture_width = std::clamp(static_cast<int>(std::ceil(ink_right)) + 1, 1, width());
  QImage image(picture_width, height(), format);
  QPainter drawing(&image);
  drawing.fillRect(image.rect(), paper);
  DrawLines(drawing, laid);
  drawing.end();
  laid.picture = LaidOut::Picture{std::move(image), pen, paper.color(), area};
  return &laid.picture->image;
}

void GameLabel::DrawLines(QPainter& painter, const LaidOut& laid) const {
  const QRect area = contentsRect();
  const int pitch = LinePitch();
  const std::vector<Line>& lines = laid.lines;
  // Only lines that fit whole are drawn.
  const size_t shown = ShownLines(laid, area.height());
  if (shown == 0) return;
  const qreal em_top = Face().ascent;
  const qreal raise = Raise(laid, area.height());
  painter.setPen(palette().color(foregroundRole()));
  for (size_t i = 0; i < shown; ++i) {
    const QTextLine line = lines[i].layout->lineAt(0);
    const qreal x = (alignment() & Qt::AlignRight) ? area.width() - line.naturalTextWidth() : 0;
    const qreal baseline = static_cast<qreal>(i * pitch) + em_top - raise;
    lines[i].layout->draw(&painter,
                          QPointF(area.left() + x, area.top() + baseline - line.ascent()));
  }
}

void GameLabel::paintEvent(QPaintEvent* event) {
  asked_ = QRect();
  if (event->rect().contains(rect())) requested_ = text();
  QPainter painter(this);
  const LaidOut& laid = Laid(contentsRect().width());
  if (const QImage* picture = Picture(laid, painter)) {
    const QRect copied = event->rect() & picture->rect();
    if (!copied.isEmpty()) painter.drawImage(copied.topLeft(), *picture, copied);
    const QRect beyond = event->rect() & rect().adjusted(picture->width(), 0, 0, 0);
    if (!beyond.isEmpty()) painter.fillRect(beyond, palette().brush(backgroundRole()));
    return;
  }
  if (testAttribute(Qt::WA_OpaquePaintEvent))
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
  DrawLines(painter, laid);
}

}  // namespace pelun3
