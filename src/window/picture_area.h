// An image control of the window (the picture area cg and the hidden bak): it
// shows its picture at the top left, or scaled to fill the area once stretching
// is on, and offers the picture as a canvas for the title flicker.
#pragma once

#include <QImage>
#include <QWidget>

namespace pelun3 {

class PictureArea final : public QWidget {
 public:
  explicit PictureArea(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }
  void SetStretch(bool stretch);
  bool Stretch() const { return stretch_; }

  // Drawing goes onto the picture itself; with no picture loaded the canvas
  // is a surface of the area's own size.
  void FillBlack();
  // Scales all of `source` into `target` (in canvas pixels), cut to the canvas.
  void DrawScaled(const QImage& source, const QRect& target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage& Canvas();
  void UpdateOpacity();

  QImage picture_;
  bool stretch_ = false;
};

}  // namespace pelun3
