// The drawing of every picture of the game, one function each, on a logical
// canvas that the picture list scales up. Scenes and the title are 91 × 67
// logical pixels (273 × 200 at three times, as the game shows them).
#pragma once

#include "pictures/canvas.h"

namespace pelun3::pictures {

// The title and the commands.
void DrawTitle(Canvas& c);
void DrawStart(Canvas& c);
void DrawStore(Canvas& c);
void DrawTraining(Canvas& c);

// The hero's fortunes.
void DrawLevelUp(Canvas& c);
void DrawDeath(Canvas& c);
void DrawAngel(Canvas& c);
void DrawLastBoss(Canvas& c);

// Fights.
void DrawEnemy(Canvas& c);
void DrawRareEnemy(Canvas& c);
void DrawWitch(Canvas& c);
void DrawBoss(Canvas& c);
void DrawExtraEnemy(Canvas& c);
void DrawNightfall(Canvas& c);

// Traps and chests.
void DrawTrap(Canvas& c);
void DrawHardTrap(Canvas& c);
void DrawTreasure(Canvas& c);
void DrawEmptyChest(Canvas& c);
void DrawRareItem(Canvas& c);

// Blessings.
void DrawShrine(Canvas& c);
void DrawGoddessSpring(Canvas& c);
void DrawDemonSpring(Canvas& c);
void DrawFuwaFuwa(Canvas& c);
void DrawEnEn(Canvas& c);

// Wonders.
void DrawDreamCastle(Canvas& c);
void DrawZarubarosu(Canvas& c);
void DrawTimeCastle(Canvas& c);
void DrawCompanion(Canvas& c);
void DrawNothing(Canvas& c);

// The button icons (24 × 24, drawn at full size) and the window icon
// (32 × 32, doubled).
void DrawSwordIcon(Canvas& c);
void DrawMoonIcon(Canvas& c);
void DrawBookIcon(Canvas& c);
void DrawAppIcon(Canvas& c);

}  // namespace pelun3::pictures
