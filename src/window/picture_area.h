// An image control of the window (the picture area cg and the hidden bak): it
// shows its picture at the top left, or scaled to fill the area once stretching
// is on, and offers the picture as a canvas for the title flicker. A change
// asks for a paint only when the area will look different. At a zoom the
// area draws each picture pixel as a block of zoom x zoom screen pixels; the
// canvas stays at the design's size. A picture may come at one byte a pixel
// (picture_colours.h); it is painted as the picture it stands for.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace pelun3 {

class PictureArea final : public QWidget {
 public:
  explicit PictureArea(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }
  void SetStretch(bool stretch);
  bool Stretch() const { return stretch_; }
  // The screen pixels of one picture pixel, across and down.
  void SetScale(int scale);
  // The area's size in picture pixels: its size at zoom 1.
  QSize AreaSize() const { return size() / scale_; }

  // Drawing goes onto the picture itself; with no picture loaded the canvas
  // is a surface of the area's own size. A canvas of the area's size blacked
  // out all over holds no picture: it is painted as a black fill.
  void FillBlack();
  bool ShowsBlack() const { return black_; }
  // Copies `frame`, a finished picture of the area's own size, over the
  // whole canvas.
  void DrawFrame(const QImage& frame);

  // The title's ticks run in batches, one batch a display frame, and only the
  // last tick's picture reaches the screen: from HoldPaints until
  // ShowHeldChanges a frame drawn or a black-out asks for no paint. At the
  // end the area asks for one only if it would show something other than
  // what it painted last, so a frame like the one already on the screen
  // costs nothing.
  void HoldPaints() { holding_ = true; }
  void ShowHeldChanges();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What a paint of the whole area shows: the picture by its key (which
  // changes with every change of its pixels), the black fill, and how the
  // picture is laid on the area.
  struct Look {
    qint64 picture = 0;
    bool black = false;
    bool stretch = false;
    int scale = 1;
    QSize size;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const {
    return {picture_.isNull() ? 0 : picture_.cacheKey(), black_, stretch_, scale_, size()};
  }

  void UpdateOpacity();
  // A frame drawn or a black-out: a paint now, or at the end of a hold.
  void FlickerChanged();

  QImage picture_;
  bool stretch_ = false;
  int scale_ = 1;
  // Whether the area's rectangle of the canvas is black all over, as the
  // flicker leaves it at every other tick.
  bool black_ = false;
  bool holding_ = false;
  // What the last paint of the whole area showed; none when the last paint
  // covered only part of it.
  std::optional<Look> painted_;
};

}  // namespace pelun3
