#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <iterator>

namespace pelun3 {

namespace {

QString FaceName(Face face) {
  switch (face) {
    case Face::kPGothic:
      return QString::fromUtf8("ＭＳ Ｐゴシック");
    case Face::kPMincho:
      return QString::fromUtf8("ＭＳ Ｐ明朝");
    case Face::kGothic:
      return QString::fromUtf8("ＭＳ ゴシック");
  }
  return {};
}

const char* SubstituteName(Face face) {
  switch (face) {
    case Face::kPGothic:
      return "IPAPGothic";
    case Face::kPMincho:
      return "IPAPMincho";
    case Face::kGothic:
      return "IPAGothic";
  }
  return "";
}

constexpr Face kFaces[] = {Face::kPGothic, Face::kPMincho, Face::kGothic};

// Where the design's face is installed a font names it; elsewhere it names
// the substitute at once. Qt would otherwise look the missing name up first,
// and ask fontconfig for the fallbacks of that name, at every new size and
// style, before it tried the substitute.
QString FamilyOf(Face face) {
  static const auto families = [] {
    std::array<QString, std::size(kFaces)> named;
    for (Face f : kFaces) {
      const QString name = FaceName(f);
      named[static_cast<size_t>(f)] =
          QFontDatabase::hasFamily(name) ? name : QLatin1String(SubstituteName(f));
    }
    return named;
  }();
  return families[static_cast<size_t>(face)];
}

}  // namespace

void InstallFontSubstitutes() {
  for (Face face : kFaces) {
    const QString name = FaceName(face);
    const QLatin1String substitute(SubstituteName(face));
    if (!QFont::substitutes(name).contains(substitute))
      QFont::insertSubstitutions(name, {substitute});
  }
}

QFont GameFont(Face face, int pixel_height, unsigned style) {
  QFont font(FamilyOf(face));
  font.setPixelSize(pixel_height);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  return font;
}

}  // namespace pelun3
