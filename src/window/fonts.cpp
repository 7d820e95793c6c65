#include "window/fonts.h"

#include <QStringList>

namespace pelun3 {

namespace {

QString FaceName(Face face) {
  switch (face) {
    case Face::kPGothic: return QString::fromUtf8("ＭＳ Ｐゴシック");
    case Face::kPMincho: return QString::fromUtf8("ＭＳ Ｐ明朝");
    case Face::kGothic: return QString::fromUtf8("ＭＳ ゴシック");
  }
  return {};
}

}  // namespace

void InstallFontSubstitutes() {
  const struct {
    Face face;
    const char* substitute;
  } substitutes[] = {
      {Face::kPGothic, "IPAPGothic"},
      {Face::kPMincho, "IPAPMincho"},
      {Face::kGothic, "IPAGothic"},
  };
  for (const auto& [face, substitute] : substitutes) {
    const QString name = FaceName(face);
    if (!QFont::substitutes(name).contains(QLatin1String(substitute))) {
      QFont::insertSubstitutions(name, {QLatin1String(substitute)});
    }
  }
}

QFont GameFont(Face face, int pixel_height, unsigned style) {
  QFont font(FaceName(face));
  font.setPixelSize(pixel_height);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  return font;
}

}  // namespace pelun3
