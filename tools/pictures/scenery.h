// Backdrops and small props shared by the scenes: skies, hills, grounds,
// dungeon walls, clouds, the sun and moon, sparkles. Each scene paints a
// backdrop first and its figure on top.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "pictures/canvas.h"

namespace pelun3::pictures {

// A fixed pseudo-random sequence, so every build draws the same stars.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  int Next(int n);

 private:
  uint32_t state_;
};

// Every sky runs in its last colour from the horizon to the bottom of the
// canvas, so that where a hill dips under the horizon, sky shows behind it
// and not the bare canvas.
void GradientSky(Canvas& canvas, int horizon, std::initializer_list<Colour> stops);
void DaySky(Canvas& canvas, int horizon);
void NightSky(Canvas& canvas, int horizon, uint32_t seed);
// The night sky is its colours and its stars, each of which a scene can draw
// on its own.
void StarlessNightSky(Canvas& canvas, int horizon);
void NightStars(Canvas& canvas, int horizon, uint32_t seed);
void DuskSky(Canvas& canvas, int horizon);
void Stars(Canvas& canvas, int count, int bottom, uint32_t seed);

// A rolling silhouette whose top lies around base_y.
void Hills(Canvas& canvas, int base_y, double height, double wavelength, double phase,
           Colour colour);
// Grass from y to the bottom, with a lighter edge and a few tufts.
void Meadow(Canvas& canvas, int y, uint32_t seed);
// Grass mown in broad stripes that widen toward the viewer, without tufts.
void Pasture(Canvas& canvas, int y, Colour light, Colour dark);
// The near ground in shade along the bottom, its top rising and falling in
// rounded clumps around top (never below it), with a few blades against the
// light. The days and map labels are written over this strip, so it stays
// dark under them and the scene still reads as going on below the frame.
void ShadeBank(Canvas& canvas, int top, Colour body, Colour blades, uint32_t seed);
// Bricks down to floor_y, then flagstones.
void DungeonHall(Canvas& canvas, int floor_y, Colour brick, Colour mortar);
void Torch(Canvas& canvas, int x, int y);

// A puffed cloud with a sliver of shade along its underside.
void Cloud(Canvas& canvas, double x, double y, double size, Colour colour, Colour shade);
void Sun(Canvas& canvas, double x, double y, double r);
// A crescent moon: the lit sickle on the lower left of a round moon whose
// dark side, a little lighter than a night sky, fills out the rest of the
// disc, with a faint rim of light where the sickle thins out.
void Crescent(Canvas& canvas, double x, double y, double r, Colour moon);
// Birds far off, little v shapes in a row.
void Birds(Canvas& canvas, int x, int y, int count, Colour colour);
// A four-pointed glint.
void Sparkle(Canvas& canvas, int x, int y, int arm, Colour colour);
struct Glint {
  int x;
  int y;
  int arm;
};
void Sparkles(Canvas& canvas, std::initializer_list<Glint> glints, Colour colour);
// Rays fanning out from a centre, alternately dithered.
void Rays(Canvas& canvas, double cx, double cy, int count, Colour colour, int level);
// A glow: broken rings of light, denser toward the middle.
void Glow(Canvas& canvas, double cx, double cy, double r, Colour colour);

// The first logical row of the strip at the bottom of a scene where the days
// and map labels are written (file rows 172 to 199). From there down, at least
// under the right 150 pixels, a scene stays dark enough for fuchsia text.
inline constexpr int kLabelTop = 57;

}  // namespace pelun3::pictures
