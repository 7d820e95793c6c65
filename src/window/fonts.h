// The window's three font faces. The design names the Windows faces; Debian
// has none of them and no package aliases them, so where a face is missing
// the game's fonts name the IPA face of the same kind, and the name itself is
// mapped to it too before any widget is built.
#pragma once

#include <QFont>

namespace pelun3 {

enum class Face {
  kPGothic,  // "ＭＳ Ｐゴシック", proportional gothic
  kPMincho,  // "ＭＳ Ｐ明朝", proportional mincho
  kGothic,   // "ＭＳ ゴシック", fixed-pitch gothic
};

enum FontStyle : unsigned { kPlain = 0, kBold = 1, kItalic = 2 };

// Registers the IPA substitutes for the three face names; repeating it is harmless.
void InstallFontSubstitutes();

// A face at a character height in pixels.
QFont GameFont(Face face, int pixel_height, unsigned style = kPlain);

}  // namespace pelun3
