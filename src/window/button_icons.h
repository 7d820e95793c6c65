// The 24 x 24 icons of the command buttons: a sword, a crescent moon and an
// open book, read from the cg folder with the colour of the bottom-left pixel
// drawn transparent. Without the files the same three are drawn here.
#pragma once

#include <QIcon>
#include <QImage>

#include "state/game_paths.h"

namespace pelun3 {

enum class IconKind { kSword, kMoon, kBook };

inline constexpr int kIconSize = 24;

QIcon ButtonIcon(const GamePaths& paths, IconKind kind);

// A picture as an icon: scaled to 24 x 24, the bottom-left pixel's colour
// made transparent.
QIcon IconFromPicture(const QImage& picture);

}  // namespace pelun3
