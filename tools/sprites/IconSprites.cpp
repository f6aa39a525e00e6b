#include "tools/sprites/IconSprites.h"

#include <array>

namespace sprites {
namespace {

constexpr Colour kSkyTop = Colour::hex(0x2B3A67FF);
constexpr Colour kSkyLow = Colour::hex(0xE8755AFF);
constexpr Colour kSun = Colour::hex(0xFFD166FF);
constexpr Colour kHill = Colour::hex(0x1F2A44FF);
constexpr Colour kRoad = Colour::hex(0x3D3D3DFF);
constexpr Colour kLine = Colour::hex(0xF4F4F4FF);
constexpr Colour kHouse = Colour::hex(0x141B2DFF);
constexpr Colour kWindow = Colour::hex(0xFFE08AFF);

// A dusk scene on a rounded square: a low sun behind a hill, a lit house, a road running to
// the viewer. Drawn on a 256-unit grid scaled to the canvas, so every size is the same picture.
void icon(Canvas& c) {
  const double s = c.width() / 256.0;
  const auto at = [s](double x, double y) { return Point{x * s, y * s}; };
  const Shape tile = Shape::rect(8 * s, 8 * s, 240 * s, 240 * s, 44 * s);
  c.fillVertical(tile, kSkyTop, kSkyLow, 8 * s, 170 * s);
  c.fill(Shape::circle(at(168, 132), 40 * s) & tile, kSun);
  const Shape hill = Shape::circle(at(96, 330), 180 * s) & tile;
  c.fill(hill, kHill);
  const Shape house = Shape::rect(52 * s, 128 * s, 52 * s, 44 * s) |
                      Shape::polygon({at(44, 130), at(78, 98), at(112, 130)});
  c.fill(house, kHouse);
  c.fill(Shape::rect(66 * s, 140 * s, 16 * s, 14 * s, 2 * s), kWindow);
  const Shape road =
      Shape::polygon({at(150, 178), at(166, 178), at(236, 248), at(110, 248)}) & tile;
  c.fill(road, kRoad);
  for (const double y : {188.0, 210.0, 234.0}) {
    const double half = 1.5 + (y - 178) * 0.05;
    c.fill(Shape::rect((174 - half + (y - 178) * 0.2) * s, y * s, 2 * half * s, 10 * s, s) & tile,
           kLine);
  }
}

constexpr std::array<Recipe, 8> kIcons{{
    {"Icono/16", 16, 16, icon},
    {"Icono/32", 32, 32, icon},
    {"Icono/48", 48, 48, icon},
    {"Icono/64", 64, 64, icon},
    {"Icono/128", 128, 128, icon},
    {"Icono/256", 256, 256, icon},
    {"Icono/192", 192, 192, icon},  // the web page's manifest asks for these two
    {"Icono/512", 512, 512, icon},
}};

}  // namespace

std::span<const Recipe> iconSprites() {
  return kIcons;
}

}  // namespace sprites
