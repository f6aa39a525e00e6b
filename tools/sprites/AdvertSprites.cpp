/*
 * Paints three flat scenes in code and offers them as a table of recipes, each with a name, a size
 * and a painting function. A scene first covers the whole canvas with an opaque fill, then lays
 * walls, ground and objects over it from back to front, so the order of the calls decides what
 * hides what. The helpers for light, fire, trees, hens and cars take a point and a size and scale
 * nearly all their parts from them. Coordinates are pixels with y growing downwards, and the
 * canvas passed in holds the only state.
 */
#include "tools/sprites/AdvertSprites.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sprites {
namespace {

// The size the scenes are laid out for. The table at the end repeats it, and many positions are
// plain numbers that do not follow these two.
constexpr double kW = 640, kH = 360;

constexpr Colour kWhite = Colour::hex(0xFFFFFFFF);
constexpr Colour kShadow = Colour::hex(0x00000033);

// A soft round glow and its disc: the sun, a lamp, a fire's light.
void glow(Canvas& c, Point centre, double radius, const Colour& colour) {
  // The halo fades over a band as wide as the radius, centred on its edge at 1.6 radii. For the
  // farm's sun of radius 34 it is at full strength up to 37.4 and gone from 71.4, so a ring of
  // light is left around the disc painted next.
  c.fill(Shape::circle(centre, radius * 1.6), colour.withAlpha(0.25), radius);
  c.fill(Shape::circle(centre, radius), colour);
}

// A flat flame: a rounded teardrop of two colours.
void flame(Canvas& c, Point base, double height) {
  // Both flames rest on base and shrink towards it. With height 50 the outer one is a circle of
  // radius 22.5 standing on base, with a tip 50 above it; the polygon's shoulders lie just inside
  // the circle, which leaves no notch. The inner one is 30 high, so orange shows round the yellow.
  const auto drop = [&](double scale) {
    const double h = height * scale, w = h * 0.45;
    return Shape::circle({base.x, base.y - w}, w) |
           Shape::polygon({{base.x - w * 0.92, base.y - w * 1.35},
                           {base.x, base.y - h},
                           {base.x + w * 0.92, base.y - w * 1.35}});
  };
  c.fill(drop(1.0), Colour::hex(0xFF7A1AFF));
  c.fill(drop(0.6), Colour::hex(0xFFD23FFF));
}

// The hero's flat in the evening: window on the city, fireplace burning, television on.
void casaDelHeroe(Canvas& c) {
  c.fill(Shape::everywhere(), Colour::hex(0xF2D7A6FF));
  c.fill(Shape::rect(0, 0, kW, 250), Colour::hex(0xE9C98EFF));
  c.fill(Shape::rect(0, 244, kW, 8), Colour::hex(0xB98552FF));
  c.fillVertical(Shape::rect(0, 252, kW, kH - 252), Colour::hex(0xA0683BFF),
                 Colour::hex(0x7A4B28FF), 252, kH);
  for (int i = 1; i < 8; ++i)
    c.fill(Shape::rect(i * 84.0 - 2, 252, 3, kH - 252), Colour::hex(0x6B3F20FF).withAlpha(0.35));

  // Window with the evening city.
  const Shape window = Shape::rect(40, 50, 170, 130, 6);
  c.fill(window.grown(8), Colour::hex(0xFFFFFFFF));
  c.fillVertical(window, Colour::hex(0x2B3A67FF), Colour::hex(0xE3875BFF), 50, 180);
  const std::array<std::array<double, 3>, 5> towers{
      {{48, 120, 28}, {80, 100, 24}, {108, 130, 34}, {146, 92, 26}, {176, 115, 30}}};
  // Each tower is its left edge, top and width, and runs down to 180, the window's bottom. The lit
  // panes start 8 below the top and come every 14 pixels while above 172: a top of 120 gives 128,
  // 142, 156 and 170, and the last ends at 176, still inside the window.
  for (auto [x, top, width] : towers) {
    c.fill(Shape::rect(x, top, width, 180 - top) & window, Colour::hex(0x1D2540FF));
    for (double wy = top + 8; wy < 172; wy += 14)
      c.fill(Shape::rect(x + 6, wy, 5, 6) & window, Colour::hex(0xFFD86BFF));
  }
  c.fill(Shape::rect(121, 50, 8, 130), kWhite);
  c.fill(Shape::circle({70, 74}, 10) & window, Colour::hex(0xFFF3C4FF));

  // Fireplace with its fire.
  c.fill(Shape::rect(250, 120, 150, 14, 3), Colour::hex(0x8E4B32FF));
  c.fill(Shape::rect(262, 134, 126, 118), Colour::hex(0xB5603FFF));
  for (int row = 0; row < 4; ++row)
    c.fill(Shape::rect(262, 134 + row * 30.0 + 28, 126, 2), Colour::hex(0x8E4B32FF));
  c.fill(Shape::rect(288, 168, 74, 84, 30) & Shape::rect(288, 168, 74, 84),
         Colour::hex(0x2A1A14FF));
  // The fire's light goes down first, then the log, then the flames, so that the flames rise in
  // front of the log.
  c.fill(Shape::circle({325, 236}, 34), Colour::hex(0xFF9A3C55), 24);
  c.fill(Shape::capsule({300, 246}, {350, 240}, 9), Colour::hex(0x5B3A24FF));
  flame(c, {314, 244}, 50);
  flame(c, {336, 244}, 38);

  // Television on a low cabinet, showing a bright picture.
  c.fill(Shape::rect(440, 214, 170, 38, 4), Colour::hex(0x6E4A30FF));
  c.fill(Shape::rect(450, 222, 70, 22, 3), Colour::hex(0x5A3B25FF));
  c.fill(Shape::rect(530, 222, 70, 22, 3), Colour::hex(0x5A3B25FF));
  c.fill(Shape::rect(515, 196, 20, 18), Colour::hex(0x222222FF));
  const Shape screen = Shape::rect(448, 96, 154, 100, 6);
  c.fill(screen.grown(7), Colour::hex(0x1E1E1EFF));
  c.fillVertical(screen, Colour::hex(0x5FC8FFFF), Colour::hex(0x3FA34DFF), 96, 196);
  c.fill(Shape::circle({560, 122}, 12) & screen, Colour::hex(0xFFE066FF));
  c.fill(Shape::polygon({{448, 196}, {500, 150}, {540, 196}}) & screen, Colour::hex(0x2E7D3AFF));

  // The sofa in front, with the hero's cushion.
  c.fill(Shape::rect(30, 300, 330, 90, 22).moved({0, 6}), kShadow, 8);
  c.fill(Shape::rect(40, 262, 300, 60, 20), Colour::hex(0x3C6EB4FF));
  c.fill(Shape::rect(20, 300, 340, 70, 22), Colour::hex(0x4A82CCFF));
  c.fill(Shape::rect(150, 278, 70, 40, 14), Colour::hex(0xF2B33DFF));
}

// Trees: round crowns on short trunks.
void tree(Canvas& c, Point foot, double size) {
  // foot is where the trunk meets the ground. At size 60 the trunk is 54 high and the crown, of
  // radius 33, is centred 66 above the foot, so it reaches down to 33 and hides the trunk's top.
  c.fill(Shape::rect(foot.x - size * 0.12, foot.y - size * 0.9, size * 0.24, size * 0.9),
         Colour::hex(0x7A4E2DFF));
  c.fill(Shape::circle({foot.x, foot.y - size * 1.1}, size * 0.55), Colour::hex(0x2F8F3AFF));
  c.fill(Shape::circle({foot.x - size * 0.18, foot.y - size * 1.25}, size * 0.25),
         Colour::hex(0x45A84FFF));
}

// at is the middle of the body and the hen faces right: the tail lies at smaller x, the beak at
// larger. The parts scale with size, except the legs' thickness and the softness of the shadow,
// which are 3 pixels.
void hen(Canvas& c, Point at, double size) {
  c.fill(Shape::capsule({at.x - size * 0.5, at.y + size * 0.92},
                        {at.x + size * 0.6, at.y + size * 0.92}, size * 0.22),
         kShadow, 3);
  c.fill(Shape::polygon({{at.x - size * 0.9, at.y - size * 0.2},
                         {at.x - size * 0.55, at.y - size * 0.9},
                         {at.x - size * 0.35, at.y - size * 0.1}}),
         Colour::hex(0xF4F1E8FF));
  c.fill(Shape::circle(at, size * 0.6), Colour::hex(0xFAF8F0FF));
  c.fill(Shape::circle({at.x + size * 0.5, at.y - size * 0.55}, size * 0.32),
         Colour::hex(0xFAF8F0FF));
  c.fill(Shape::circle({at.x + size * 0.48, at.y - size * 0.9}, size * 0.13) |
             Shape::circle({at.x + size * 0.62, at.y - size * 0.86}, size * 0.12),
         Colour::hex(0xE0342BFF));
  c.fill(Shape::polygon({{at.x + size * 0.78, at.y - size * 0.62},
                         {at.x + size * 1.02, at.y - size * 0.52},
                         {at.x + size * 0.78, at.y - size * 0.42}}),
         Colour::hex(0xF5A623FF));
  c.fill(Shape::circle({at.x + size * 0.58, at.y - size * 0.62}, size * 0.06),
         Colour::hex(0x222222FF));
  c.fill(Shape::capsule({at.x - size * 0.1, at.y + size * 0.55},
                        {at.x - size * 0.1, at.y + size * 0.9}, 3) |
             Shape::capsule({at.x + size * 0.15, at.y + size * 0.55},
                            {at.x + size * 0.15, at.y + size * 0.9}, 3),
         Colour::hex(0xF5A623FF));
}

// The farm on a sunny day: barn, silo, fence, fields and a hen in the yard.
void granja(Canvas& c) {
  c.fillVertical(Shape::everywhere(), Colour::hex(0x6EC6F5FF), Colour::hex(0xCDEFFFFF), 0, 220);
  glow(c, {540, 70}, 34, Colour::hex(0xFFE45CFF));
  for (auto [x, y] : std::array<std::array<double, 2>, 2>{{{110, 60}, {330, 90}}}) {
    // The circles and the bar become one shape before the fill; filled one by one at 0.95 alpha,
    // their overlaps would come out denser.
    c.fill(Shape::circle({x, y}, 20) | Shape::circle({x + 24, y - 8}, 24) |
               Shape::circle({x + 50, y}, 18) | Shape::rect(x, y, 50, 16, 8),
           kWhite.withAlpha(0.95));
  }
  // The hills are the tops of circles centred below the picture: 470 - 330 and 520 - 380 both put
  // the highest point at y = 140.
  c.fill(Shape::circle({120, 470}, 330), Colour::hex(0x8BCF5AFF));
  c.fill(Shape::circle({560, 520}, 380), Colour::hex(0x76BE48FF));
  c.fill(Shape::rect(0, 262, kW, kH - 262), Colour::hex(0x67B040FF));
  for (int i = 0; i < 5; ++i)
    c.fill(Shape::capsule({380.0 + i * 36, 300}, {300.0 + i * 60, 360}, 6),
           Colour::hex(0x5A9E36FF));

  tree(c, {40, 250}, 60);
  tree(c, {600, 245}, 50);

  // Silo and barn.
  c.fill(Shape::rect(350, 110, 56, 150) | Shape::circle({378, 112}, 28), Colour::hex(0xB8C2CCFF));
  for (int i = 0; i < 4; ++i)
    c.fill(Shape::rect(350, 130 + i * 34.0, 56, 3), Colour::hex(0x8E99A4FF));
  const Shape walls = Shape::rect(170, 150, 180, 115);
  const Shape roof = Shape::polygon({{160, 156}, {260, 84}, {360, 156}});
  c.fill(walls, Colour::hex(0xC8372DFF));
  c.fill(roof.grown(3), Colour::hex(0x7A1F19FF));
  c.fill(roof, Colour::hex(0xA52A22FF));
  const Shape door = Shape::rect(225, 190, 70, 75);
  c.fill(door, Colour::hex(0x9B2820FF));
  c.fill((Shape::capsule({225, 190}, {295, 265}, 6) | Shape::capsule({295, 190}, {225, 265}, 6) |
          door.outline(8)) &
             door.grown(4),
         kWhite);
  c.fill(Shape::rect(246, 118, 28, 26, 3), kWhite);
  c.fill(Shape::rect(250, 122, 20, 18, 2), Colour::hex(0x5A2A22FF));

  // Fence in front of the yard.
  const Colour wood = Colour::hex(0xE8D2A6FF);
  c.fill(Shape::rect(0, 282, kW, 8, 2) | Shape::rect(0, 302, kW, 8, 2), wood);
  for (double x = 14; x < kW; x += 46) c.fill(Shape::rect(x, 270, 12, 54, 4), wood);

  hen(c, {470, 322}, 26);
  hen(c, {110, 330}, 20);
}

// A car seen from the side, flat: body, cabin, window and two wheels.
void car(Canvas& c, Point at, double size, const Colour& body) {
  // Cabin and window come before the body, which covers the cabin's lower edge, and the wheels
  // come last. The body runs from 0.5 of size left of at to 0.8 right of it, so size 60 gives a
  // car 78 long.
  c.fill(Shape::rect(at.x - size * 0.1, at.y - size * 0.55, size * 0.75, size * 0.35, size * 0.12),
         body.mix(Colour::hex(0x000000FF), 0.15));
  c.fill(Shape::rect(at.x + size * 0.0, at.y - size * 0.5, size * 0.5, size * 0.25, size * 0.08),
         Colour::hex(0xBFE8FFFF));
  c.fill(Shape::rect(at.x - size * 0.5, at.y - size * 0.25, size * 1.3, size * 0.35, size * 0.14),
         body);
  c.fill(Shape::rect(at.x + size * 0.62, at.y - size * 0.18, size * 0.12, size * 0.08, 2),
         Colour::hex(0xFFF3A0FF));
  for (double wheel : {at.x - size * 0.22, at.x + size * 0.52}) {
    c.fill(Shape::circle({wheel, at.y + size * 0.1}, size * 0.16), Colour::hex(0x1E1E1EFF));
    c.fill(Shape::circle({wheel, at.y + size * 0.1}, size * 0.07), Colour::hex(0xC9C9C9FF));
  }
}

// The hero's desk at night, the computer running the car race.
void carreraComputadora(Canvas& c) {
  c.fillVertical(Shape::everywhere(), Colour::hex(0x2C2F5AFF), Colour::hex(0x4A3F73FF), 0, 270);
  c.fill(Shape::circle({320, 170}, 250), Colour::hex(0x6BD1FF22), 120);
  c.fill(Shape::rect(0, 270, kW, kH - 270), Colour::hex(0x8A5A3CFF));
  c.fill(Shape::rect(0, 270, kW, 10), Colour::hex(0xA8734DFF));

  // Monitor with the race on its screen.
  c.fill(Shape::rect(292, 232, 56, 30) | Shape::rect(250, 258, 140, 14, 6),
         Colour::hex(0x2A2A2AFF));
  const Shape screen = Shape::rect(118, 36, 404, 196, 6);
  c.fill(screen.grown(12), Colour::hex(0x1A1A1AFF));
  c.fill(screen, Colour::hex(0x4CAF50FF));
  c.fill(Shape::rect(118, 36, 404, 60) & screen, Colour::hex(0x7FD3F7FF));
  // The hill's circle rises to y = 70; the last cut starts at 96, where the sky ends, and keeps
  // the hill out of it.
  c.fill(Shape::circle({180, 190}, 120) & screen & Shape::rect(118, 96, 404, 140),
         Colour::hex(0x43A047FF));
  const Shape road = Shape::rect(118, 150, 404, 62) & screen;
  c.fill(road, Colour::hex(0x5B5B5BFF));
  c.fill(Shape::rect(118, 146, 404, 6) & screen, kWhite);
  c.fill(Shape::rect(118, 210, 404, 6) & screen, kWhite);
  // The dashes run from 124 in steps of 44. The tenth starts at 520, and the screen's edge at 522
  // leaves only 2 pixels of it.
  for (double x = 124; x < 522; x += 44) c.fill(Shape::rect(x, 178, 24, 5, 2) & screen, kWhite);
  // Chequered finish line across the road.
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 2; ++col) {
      // Squares with an even sum stay road and the odd ones turn white. Six rows of 10.4 make
      // 62.4, a little more than the road's 62, and the cut to road trims the rest.
      if ((row + col) % 2 == 0) continue;
      c.fill(Shape::rect(470.0 + col * 10, 150.0 + row * 10.4, 10, 10.4) & road, kWhite);
    }
  }
  c.fill(Shape::rect(470, 150, 20, 62) & road, Colour::hex(0x111111FF).withAlpha(0.25));
  car(c, {250, 190}, 60, Colour::hex(0xE53935FF));
  car(c, {390, 176}, 52, Colour::hex(0x1E88E5FF));
  // Lap counter in the corner of the screen.
  c.fill(Shape::rect(130, 46, 70, 26, 5), Colour::hex(0x000000AA));
  for (int i = 0; i < 3; ++i)
    c.fill(Shape::circle({146.0 + i * 19, 59}, 6),
           i < 2 ? Colour::hex(0xFFD54FFF) : kWhite.withAlpha(0.4));

  // Keyboard, mouse and a glass of juice on the desk.
  c.fill(Shape::rect(180, 292, 280, 44, 8), Colour::hex(0x3B3B3BFF));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 17; ++col)
      c.fill(Shape::rect(190 + col * 15.6, 298 + row * 12.0, 12, 9, 2), Colour::hex(0x5E5E5EFF));
  c.fill(Shape::rect(490, 296, 34, 48, 16), Colour::hex(0x3B3B3BFF));
  c.fill(Shape::capsule({507, 300}, {507, 312}, 3), Colour::hex(0x6E6E6EFF));
  c.fill(Shape::rect(70, 262, 44, 70, 6), kWhite.withAlpha(0.55));
  c.fill(Shape::rect(74, 282, 36, 46, 4), Colour::hex(0xFF9800FF));
}

constexpr std::array kAdverts{
    Recipe{"Ads/CasaDelHeroe", 640, 360, casaDelHeroe},
    Recipe{"Ads/Granja", 640, 360, granja},
    Recipe{"Ads/CarreraComputadora", 640, 360, carreraComputadora},
};

}  // namespace

// The span only points at kAdverts, which has static storage, so it stays valid as long as the
// program runs.
std::span<const Recipe> advertSprites() {
  return kAdverts;
}

}  // namespace sprites
