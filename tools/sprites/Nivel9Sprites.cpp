/*
 * Paints each picture of the run with its own function, which layers fills of distance shapes on
 * the canvas it is handed. The table at the end ties every function to a name and a canvas size,
 * and nivel9Sprites hands that table out. Painting order is depth order: a later fill covers an
 * earlier one, so moving a line can hide a part. Coordinates are pixels chosen for the size in the
 * table and nearly all are fixed numbers, so changing a size there does not scale the drawing.
 */
#include "tools/sprites/Nivel9Sprites.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sprites {
namespace {

// Hex colours read red, green, blue, alpha: FF at the end is opaque, a lower value such as the 66
// in portal lets earlier fills show through.
constexpr Colour kOutline = Colour::hex(0x2B2233FF);
constexpr Colour kWhite = Colour::hex(0xFFFFFFFF);
constexpr Colour kSkin = Colour::hex(0xF2D0B4FF);
constexpr Colour kGold = Colour::hex(0xF5C542FF);
constexpr Colour kDarkGold = Colour::hex(0xB7862BFF);

// A shape painted with a dark outline around it, the look every figure of the run shares.
void outlined(Canvas& c, const Shape& shape, const Colour& colour, double outline = 5) {
  // The grown copy goes first and the shape then covers its middle, leaving a dark rim outside the
  // shape's own edge: with the default 5, a circle of radius 26 takes up 31.
  c.fill(shape.grown(outline), kOutline);
  c.fill(shape, colour);
}

void eyes(Canvas& c, Point left, Point right, double radius) {
  c.fill(Shape::circle(left, radius), kOutline);
  c.fill(Shape::circle(right, radius), kOutline);
}

// The pupil, facing right: light shirt and trousers that a character's tint colours.
void corredor(Canvas& c) {
  const Shape legs =
      Shape::capsule({52, 112}, {46, 148}, 16) | Shape::capsule({74, 112}, {84, 148}, 16);
  outlined(c, legs, Colour::hex(0xC9C9D6FF));
  const Shape body = Shape::rect(38, 64, 52, 56, 14);
  outlined(c, body, kWhite);
  // Painted after the body so that its outline separates it from a shirt of the same white.
  outlined(c, Shape::capsule({84, 76}, {104, 96}, 14), kWhite);
  outlined(c, Shape::circle({66, 38}, 26), kSkin);
  // The rectangle cuts the hair off below y = 30, which keeps the face and its eyes at y = 40
  // clear.
  c.fill(Shape::circle({62, 24}, 24) - Shape::rect(40, 30, 60, 30), Colour::hex(0x4A3426FF));
  eyes(c, {72, 40}, {84, 40}, 3.5);
  c.fill(Shape::capsule({74, 52}, {84, 50}, 3), kOutline);
  c.fill(Shape::rect(52, 70, 10, 44, 4), Colour::hex(0xE0E0E8FF));  // the backpack strap
}

void regla(Canvas& c) {
  // The margin of 4 holds the 3-pixel outline. Only this body follows the canvas size; the marks
  // run from x = 12 to 12 + 8 * 9 = 84, placed for a width of 96.
  const Shape body = Shape::rect(4, 4, c.width() - 8, c.height() - 8, 3);
  outlined(c, body, Colour::hex(0xE8C07AFF), 3);
  for (int i = 0; i < 9; ++i) {
    const double x = 12 + i * 9.0;
    c.fill(Shape::capsule({x, 6}, {x, i % 2 ? 11.0 : 14.0}, 2), kOutline);
  }
}

void legionario(Canvas& c) {
  outlined(c, Shape::capsule({50, 116}, {46, 148}, 16) | Shape::capsule({78, 116}, {82, 148}, 16),
           kSkin);
  outlined(c, Shape::rect(34, 66, 60, 58, 10), Colour::hex(0xB3262EFF));
  c.fill(Shape::rect(34, 100, 60, 10, 2), kGold);
  outlined(c, Shape::rect(12, 70, 26, 54, 8), Colour::hex(0xC8343CFF));  // the shield
  c.fill(Shape::circle({25, 97}, 6), kGold);
  outlined(c, Shape::circle({64, 42}, 24), kSkin);
  // The cut is made before outlining, so the rim also follows the cut at y = 40 and reaches 5
  // pixels below it. The eyes come later and stay on top of that rim.
  outlined(c, Shape::circle({64, 36}, 25) - Shape::rect(30, 40, 70, 40), Colour::hex(0xC9CED6FF));
  outlined(c, Shape::rect(44, 2, 40, 14, 7), Colour::hex(0xD62F3AFF), 4);  // the crest
  eyes(c, {56, 46}, {70, 46}, 3.5);
  c.fill(Shape::capsule({56, 58}, {70, 58}, 3), kOutline);
}

void momia(Canvas& c) {
  const Colour bandage = Colour::hex(0xE9DFC4FF);
  // The parts are joined before they are outlined, so the rim runs round the whole silhouette and
  // not between body, legs and arm.
  const Shape figure =
      Shape::capsule({64, 40}, {64, 120}, 56) | Shape::capsule({46, 110}, {44, 150}, 18) |
      Shape::capsule({82, 110}, {84, 150}, 18) | Shape::capsule({40, 76}, {12, 84}, 14);
  outlined(c, figure, bandage);
  for (int i = 0; i < 8; ++i) {
    const double y = 22 + i * 16.0;
    // The intersection trims each strip to the silhouette.
    c.fill(Shape::capsule({40, y}, {90, y + 6}, 2.5) & figure, Colour::hex(0xB8AA86FF));
  }
  c.fill(Shape::rect(44, 36, 40, 16, 6), Colour::hex(0x3A2E1EFF));
  c.fill(Shape::circle({56, 44}, 4), Colour::hex(0xF4E04DFF));
  c.fill(Shape::circle({72, 44}, 4), Colour::hex(0xF4E04DFF));
}

void caballero(Canvas& c) {
  const Colour steel = Colour::hex(0x9AA3AEFF);
  outlined(c, Shape::capsule({50, 116}, {46, 148}, 18) | Shape::capsule({78, 116}, {82, 148}, 18),
           steel);
  outlined(c, Shape::rect(32, 64, 64, 60, 12), Colour::hex(0xB7C0CAFF));
  c.fill(Shape::polygon({{64, 70}, {80, 84}, {64, 116}, {48, 84}}), Colour::hex(0x2F5DA8FF));
  outlined(c, Shape::capsule({14, 40}, {14, 120}, 6), Colour::hex(0xD9DEE4FF), 3);  // the lance
  outlined(c, Shape::rect(40, 14, 48, 50, 16), steel);
  c.fill(Shape::rect(46, 34, 36, 6, 3), kOutline);  // the visor slit
  outlined(c, Shape::capsule({64, 6}, {78, 0}, 8), Colour::hex(0x2F5DA8FF), 3);
}

void moneda(Canvas& c) {
  const Point centre{32, 32};
  // The two discs leave a rim of 28 - 23 = 5 pixels; the inner ring is centred on radius 15 and
  // spans 13 to 17.
  c.fill(Shape::circle(centre, 28), kDarkGold);
  c.fill(Shape::circle(centre, 23), kGold);
  c.fill(Shape::circle(centre, 15).outline(4), kDarkGold);
  c.fill(Shape::circle({24, 22}, 6), kWhite.withAlpha(0.7), 4);
}

void bandera(Canvas& c) {
  outlined(c, Shape::capsule({14, 10}, {14, 124}, 6), Colour::hex(0x8A6A4AFF), 3);
  outlined(c, Shape::polygon({{18, 12}, {60, 28}, {18, 46}}), Colour::hex(0x35B24AFF), 3);
}

// The finish: an exam sheet on a board, with the marks of a pass.
void meta(Canvas& c) {
  outlined(c, Shape::capsule({20, 20}, {20, 188}, 8) | Shape::capsule({108, 20}, {108, 188}, 8),
           Colour::hex(0x8A6A4AFF), 3);
  const Shape sheet = Shape::rect(24, 24, 80, 104, 4);
  outlined(c, sheet, kWhite, 4);
  for (int i = 0; i < 6; ++i) {
    const double y = 44 + i * 12.0;
    c.fill(Shape::capsule({34, y}, {i % 2 ? 80.0 : 92.0, y}, 3), Colour::hex(0x8FA3C8FF));
  }
  c.fill(Shape::circle({86, 110}, 14).outline(4), Colour::hex(0xD9302CFF));
  c.fill(Shape::polyline({{78, 110}, {84, 117}, {95, 102}}, 4), Colour::hex(0xD9302CFF));
}

void libros(Canvas& c) {
  const Colour covers[] = {Colour::hex(0x7A3BA8FF), Colour::hex(0x2E7D4FFF),
                           Colour::hex(0xC2452DFF)};
  for (int i = 0; i < 3; ++i) {
    // The books stack upwards at y = 66, 38 and 10, the middle one shifted by 8. A step of 28 for
    // a height of 24 leaves 4 pixels, so a 3-pixel outline ends short of the cover below.
    const double y = 66 - i * 28.0, x = 8 + (i % 2) * 8.0;
    outlined(c, Shape::rect(x, y, 72, 24, 3), covers[i], 3);
    c.fill(Shape::rect(x + 64, y + 3, 6, 18, 1), Colour::hex(0xF3EEDFFF));
  }
}

// Pencils standing point up.
void lapices(Canvas& c) {
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + i * 30.0;
    outlined(c, Shape::rect(x, 26, 22, 34, 2), Colour::hex(0xF0B429FF), 3);
    // Painted after the shaft, the cone's outline reaches 3 pixels below y = 26 and draws the line
    // between the two.
    outlined(c, Shape::polygon({{x, 26}, {x + 22, 26}, {x + 11, 4}}), Colour::hex(0xF1D7B0FF), 3);
    // At y = 13 the cone is 9 wide, so this 8-wide tip stays inside it.
    c.fill(Shape::polygon({{x + 7, 13}, {x + 15, 13}, {x + 11, 4}}), kOutline);
  }
}

void suelo(Canvas& c) {
  c.fillVertical(Shape::everywhere(), Colour::hex(0xB08A5EFF), Colour::hex(0x7C5B3BFF), 0,
                 c.height());
  c.fill(Shape::rect(0, 0, c.width(), 14), Colour::hex(0x5FA646FF));
  // Four steps of 32 make 128, the picture's width, and the two heights alternate, so the pattern
  // carries on evenly when copies stand side by side.
  for (int i = 0; i < 4; ++i)
    c.fill(Shape::rect(6 + i * 32.0, 26 + (i % 2) * 14.0, 20, 8, 4), Colour::hex(0x6B4E33FF));
}

void columna(Canvas& c) {
  const Colour marble = Colour::hex(0xE7E2D6FF);
  outlined(c, Shape::rect(8, 4, 80, 24, 4) | Shape::rect(8, 228, 80, 24, 4), marble, 3);
  // The shaft overlaps capital and base by 2 pixels, which leaves no gap between them.
  outlined(c, Shape::rect(20, 26, 56, 204, 2), marble, 3);
  for (int i = 0; i < 4; ++i)
    c.fill(Shape::rect(28 + i * 12.0, 30, 4, 196, 2), Colour::hex(0xC7C0AEFF));
}

void nube(Canvas& c) {
  const Shape cloud = Shape::circle({60, 58}, 32) | Shape::circle({100, 44}, 38) |
                      Shape::circle({140, 60}, 28) | Shape::rect(40, 56, 120, 30, 14);
  // A single fill of the union: filled one by one, the translucent parts would look denser where
  // they overlap.
  c.fill(cloud, kWhite.withAlpha(0.92));
}

void portal(Canvas& c) {
  const Point centre{64, 64};
  c.fill(Shape::circle(centre, 54).outline(14), Colour::hex(0x7C4DFFCC), 8);
  c.fill(Shape::circle(centre, 40).outline(6), Colour::hex(0xC9B8FFFF), 3);
  c.fill(Shape::circle(centre, 30), Colour::hex(0xE8E0FF66), 12);
}

void explosion(Canvas& c) {
  std::vector<Point> star;
  for (int i = 0; i < 20; ++i) {
    // Points 18 degrees apart alternate between radius 60 and 30, which gives ten spikes; i = 0 is
    // the tip at (124, 64).
    const double angle = i * std::numbers::pi / 10, radius = i % 2 ? 30.0 : 60.0;
    star.push_back({64 + std::cos(angle) * radius, 64 + std::sin(angle) * radius});
  }
  c.fill(Shape::polygon(star), Colour::hex(0xF26B1DFF), 2);
  c.fill(Shape::circle({64, 64}, 30), Colour::hex(0xFFC93CFF), 6);
  c.fill(Shape::circle({64, 64}, 14), Colour::hex(0xFFF6D0FF), 6);
}

// A red cross with a darker rim and a lighter core, so it reads on any background.
void marca(Canvas& c) {
  // Each layer joins both arms in one fill, so the translucent colour is not doubled at the
  // crossing. Thickness 8 under 5 leaves 1.5 pixels of rim on either side.
  c.fill(Shape::capsule({14, 14}, {50, 50}, 8) | Shape::capsule({50, 14}, {14, 50}, 8),
         Colour::hex(0x8E1B18DD));
  c.fill(Shape::capsule({14, 14}, {50, 50}, 5) | Shape::capsule({50, 14}, {14, 50}, 5),
         Colour::hex(0xE5413CE6));
  c.fill(Shape::capsule({18, 18}, {46, 46}, 2) | Shape::capsule({46, 18}, {18, 46}, 2),
         Colour::hex(0xF58A7AE6));
}

// Names have to stay unique across all tables, because SpriteBook looks recipes up and names their
// files by them.
constexpr std::array kNivel9{
    Recipe{"Nivel9/Corredor", 128, 160, corredor},
    Recipe{"Nivel9/Regla", 96, 24, regla},
    Recipe{"Nivel9/Legionario", 128, 160, legionario},
    Recipe{"Nivel9/Momia", 128, 160, momia},
    Recipe{"Nivel9/Caballero", 128, 160, caballero},
    Recipe{"Nivel9/Moneda", 64, 64, moneda},
    Recipe{"Nivel9/Bandera", 64, 128, bandera},
    Recipe{"Nivel9/Meta", 128, 192, meta},
    Recipe{"Nivel9/Libros", 96, 96, libros},
    Recipe{"Nivel9/Lapices", 128, 64, lapices},
    Recipe{"Nivel9/Suelo", 128, 64, suelo},
    Recipe{"Nivel9/Columna", 96, 256, columna},
    Recipe{"Nivel9/Nube", 192, 96, nube},
    Recipe{"Nivel9/Portal", 128, 128, portal},
    Recipe{"Nivel9/Explosion", 128, 128, explosion},
    Recipe{"Nivel9/Marca", 64, 64, marca},
};

}  // namespace

std::span<const Recipe> nivel9Sprites() {
  return kNivel9;
}

}  // namespace sprites
