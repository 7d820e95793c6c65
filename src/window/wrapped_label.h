// A word-wrapped label whose lines stand one character height apart, as they
// did in the game's Windows faces. The IPA substitutes carry more leading
// (IPAGothic at 16 pixels takes 18 a line), which would push the twelfth line
// of the status panel out of its 201 pixels.
#pragma once

#include <QLabel>

namespace pelun3 {

class WrappedLabel final : public QLabel {
 public:
  explicit WrappedLabel(QWidget* parent);

  // The distance from one line to the next: the font's pixel height.
  int LinePitch() const;
  // The height the text takes at a width, line breaks and wrapping included.
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the text out at `width` and hands every line to `place` with the
  // top it is drawn at; returns the height of all lines.
  template <class PlaceLine>
  int LayOut(int width, PlaceLine place) const;
};

}  // namespace pelun3
