// Every label of the window, laid out by one rule. Lines stand one character
// height (the font's pixel size) apart, as they did in the game's Windows
// faces; the IPA substitutes carry more leading (IPAGothic at 16 pixels takes
// 18 a line), which would push the twelfth line of the status panel out of its
// 201 pixels. The em box of each line stands in its pitch, so a full-width
// character fills its line exactly; where the descenders of the last line
// would cross the label's bottom edge (the best-score strip is 12 pixels high
// at 12), the text moves up as far as its first line leaves room. A
// word-wrapped label breaks its paragraphs as BreakIntoLines says. A line
// that would reach past the label's bottom edge is not drawn, so an overlong
// caption is cut there at a whole line and no glyph is cut in half. Each
// distinct caption is laid out once and kept with the last few others for as
// long as the font and the width stay: the status refresh sets the score a
// hundred times a second, and its random term makes it one of ten texts or
// so for long stretches. A label keeps the size of its design, so a new
// caption asks for a paint and nothing else (no new layout of the window).
// An opaque label of left-aligned lines keeps the pixels of a caption it
// paints a second time, and paints it again by copying them: the score strip
// shows each of its texts over and over.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;

namespace pelun3 {

class GameLabel final : public QLabel {
 public:
  GameLabel(QWidget* parent, bool word_wrap);

  // Shows the caption whose Shift_JIS bytes are `sjis`, as setText does. A
  // label of one line left-aligned repaints only where the new caption
  // differs from the one it shows: the score strip's refresh changes its
  // last digits and nothing else, a hundred times a second, to one of a few
  // texts, and each of the last few is converted only once.
  void SetCaption(std::string_view sjis);

  // The ticks of one batch of the refresh give the score several captions
  // before the frame that shows the last: meanwhile a new caption asks for
  // no paint, and at the batch's end the label asks for one only where its
  // caption then differs from the one it last asked to be painted (nothing
  // where a tick brought the same digits back). A paint of the window while
  // it holds (a typed message's step) or a box that blocks the window shows
  // the caption of that moment.
  void HoldPaints();
  void ShowHeldChanges();

  // The distance from one line to the next: the font's pixel height.
  int LinePitch() const;
  // The height the text takes at a width, line breaks and wrapping included.
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Line {
    std::unique_ptr<QTextLayout> layout;
    // The glyphs' ink around the baseline (top negative), looked at when
    // first asked for: only a label too low for the face's descent needs
    // it, and only to within `room_below` the baseline.
    mutable std::optional<QRectF> ink;
    QRectF Ink(const QFont& font, qreal room_below) const;
    // Where each character of the line starts (and the last ends), measured
    // when first asked for.
    mutable std::vector<qreal> edges;
    qreal Edge(qsizetype position) const;
  };
  static Line MakeLine(const QString& text, const QFont& font);

  struct LaidOut {
    QString text;
    int width = -1;
    std::vector<Line> lines;
    // How far the lines are drawn above their pitch, so that the last line's
    // ink stays inside the label; worked out when first asked for.
    mutable std::optional<qreal> raise;
    // The caption's pixels from the label's left edge to the right end of
    // its ink, drawn at its second paint, and the colours, contents and
    // target format they were drawn for.
    struct Picture {
      QImage image;
      QColor pen;
      QColor paper;
      QRect area;
    };
    mutable std::optional<Picture> picture;
    mutable int paints = 0;
  };
  // `caption` (the label's own by default) laid out at `width`.
  const LaidOut& Laid(int width) const { return Laid(text(), width); }
  const LaidOut& Laid(const QString& caption, int width) const;
  // The lines that fit whole in `height`, and the raise of that many.
  size_t ShownLines(const LaidOut& laid, int height) const;
  qreal Raise(const LaidOut& laid, int height) const;
  // Draws the lines of `laid` that fit whole in the contents.
  void DrawLines(QPainter& painter, const LaidOut& laid) const;
  // The kept pixels of `laid` for a paint with `painter`, drawn now if this
  // is the caption's second paint; nothing where they cannot stand in for a
  // drawing of the text (a label that is not opaque, lines not aligned
  // left, a target that is not an image of one pixel per pixel).
  const QImage* Picture(const LaidOut& laid, QPainter& painter) const;
  // The part of the label that changes from caption `from` to `to`, or
  // nothing where the whole label is to be repainted.
  std::optional<QRect> ChangedArea(const QString& from, const QString& to) const;
  void Show(const QString& caption);
  // Asks for a paint of what differs between the caption last asked for
  // and the one the label has.
  void AskForPaint();

  // The captions' bytes and their text, the latest last.
  std::vector<std::pair<std::string, QString>> converted_;
  // The last part asked to be repainted since the last paint: until the
  // paint, a change within it asks for nothing more.
  QRect asked_;
  // The caption whose paint was last asked for: once the paints asked for
  // are done, the window shows it.
  QString requested_;
  bool holding_ = false;
  bool watching_window_ = false;

  // The captions laid out lately, the latest last, all in `laid_out_font_`
  // and at the label's present size.
  mutable std::vector<LaidOut> laid_out_;
  mutable QFont laid_out_font_;
  // The face's figures in `laid_out_font_`: the bearings (negative where a
  // glyph's ink reaches past its advance) are the least of any glyph's.
  struct FaceFigures {
    qreal ascent = 0;
    qreal descent = 0;
    qreal min_left_bearing = 0;
    qreal min_right_bearing = 0;
  };
  mutable FaceFigures face_;
  const FaceFigures& Face() const;
};

}  // namespace pelun3
