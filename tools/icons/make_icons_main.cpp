// Draws the application icon into a hicolor icon theme for the desktop:
//   pelun3_make_icons PELUN3_BMP THEME_DIR
// writes THEME_DIR/NxN/apps/pelun3.png at every size the desktop asks for.
// The icon is pixel art, so the sizes are made by nearest-neighbour scaling:
// each pixel becomes a block of whole pixels (or is dropped, for the smaller
// sizes) and no edge is blurred into a mix of colours. 48 × 48 is not a whole
// multiple of the 32 × 32 drawing, so that size has a drawing of its own.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "icons/app_icon_48.h"

namespace {

QImage ToImage(const pelun3::pictures::Canvas& canvas) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const pelun3::pictures::Colour c = canvas.At(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PELUN3_BMP THEME_DIR\n", argv[0]);
    return 2;
  }
  const QImage icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull()) {
    std::fprintf(stderr, "pelun3_make_icons: cannot read %s\n", argv[1]);
    return 1;
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder =
        QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
    const QString file = folder + QStringLiteral("/pelun3.png");
    const QImage scaled =
        size == pelun3::icons::kAppIcon48Size
            ? ToImage(pelun3::icons::DrawAppIcon48())
            : icon.convertToFormat(QImage::Format_RGB32)
                  .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!QDir().mkpath(folder) || !scaled.save(file, "PNG")) {
      std::fprintf(stderr, "pelun3_make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
