/*
 * Paints the touch controls, icons and dialogue frames of the HUD. The table at the end ties each
 * picture's name and size to a painter, and hudSprites hands that table out. A painter lays shapes
 * over one another on its Canvas, so the order of its fills decides what shows. Many painters use
 * fixed coordinates and depend on the size their row gives, while others measure from the canvas.
 */
#include "tools/sprites/HudSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sprites {
namespace {

constexpr Colour kWhite = Colour::hex(0xFFFFFFFF);
constexpr Colour kLight = Colour::hex(0xD9D9D9FF);  // a frame's body under the tint
// The alpha byte B3 is about 0.7, so some of what lies behind shows through.
constexpr Colour kShade = Colour::hex(0x3A3A3AB3);  // the disc behind a button's icon
constexpr Colour kGreen = Colour::hex(0x34C759FF);
constexpr Colour kDarkGreen = Colour::hex(0x1B7A34FF);

Point centreOf(const Canvas& c) {
  return {c.width() / 2.0, c.height() / 2.0};
}

// A rounded box inset from the picture's edges.
Shape frame(const Canvas& c, double inset, double radius) {
  // Taking the inset off twice leaves the same margin on all four sides.
  return Shape::rect(inset, inset, c.width() - 2 * inset, c.height() - 2 * inset, radius);
}

// A triangle pointing along the angle (radians, 0 = right, y down), its tip at distance
// `reach` from the centre.
Shape arrowHead(Point centre, double angle, double reach, double length, double width) {
  // (dx, dy) is the pointing direction and (-dy, dx) is square to it, used to spread the base. For
  // botonSaltar's arrow, at angle -π/2 with reach 34, length 30 and width 50 from (64, 64), the
  // tip is (64, 30) and the base corners are (89, 60) and (39, 60).
  const double dx = std::cos(angle), dy = std::sin(angle);
  const Point tip{centre.x + dx * reach, centre.y + dy * reach};
  const Point base{tip.x - dx * length, tip.y - dy * length};
  return Shape::polygon({tip,
                         {base.x - dy * width / 2, base.y + dx * width / 2},
                         {base.x + dy * width / 2, base.y - dx * width / 2}});
}

// A round button: a dark disc with a white ring, the icon painted over it.
void buttonDisc(Canvas& c) {
  const Point centre = centreOf(c);
  const double radius = c.width() / 2.0 - 4;
  c.fill(Shape::circle(centre, radius), kShade);
  // The circle is drawn in by half the outline's width, 3 for 6. The frames below do the same with
  // grown(), such as -2.5 for 5.
  c.fill(Shape::circle(centre, radius - 3).outline(6), kWhite);
}

// Shared by both check pictures, so the box stays put when one is swapped for the other.
void checkBox(Canvas& c) {
  const Shape box = frame(c, 8, 10);
  c.fill(box, kWhite.withAlpha(0.18));
  c.fill(box.grown(-2.5).outline(5), kWhite);
}

void checkVacio(Canvas& c) {
  checkBox(c);
}

void checkVerde(Canvas& c) {
  checkBox(c);
  // The same stroke is painted twice, the wide dark one first, so that the narrower green one
  // leaves a dark rim around itself. The points are meant for a 64 × 64 canvas.
  const auto tick = [](double thickness) {
    return Shape::polyline({{14, 33}, {27, 46}, {54, 13}}, thickness);
  };
  c.fill(tick(13), kDarkGreen);
  c.fill(tick(8), kGreen);
}

void joystickBase(Canvas& c) {
  const Point centre = centreOf(c);
  const double radius = c.width() / 2.0 - 6;
  c.fill(Shape::circle(centre, radius), kWhite.withAlpha(0.35));
  c.fill(Shape::circle(centre, radius - 4).outline(8), kWhite);
  c.fill(Shape::circle(centre, radius * 0.45).outline(3), kWhite.withAlpha(0.6));
  // One arrowhead per quarter turn. On the 256-pixel canvas the radius is 122, so the tips stand
  // 102 from the centre and the bases 82, before grown(2) enlarges them.
  for (int i = 0; i < 4; ++i) {
    const double angle = i * std::numbers::pi / 2;
    c.fill(arrowHead(centre, angle, radius - 20, 20, 30).grown(2), kWhite);
  }
}

void joystickMando(Canvas& c) {
  const Point centre = centreOf(c);
  const double radius = c.width() / 2.0 - 6;
  // The shadow goes first and sits 4 pixels lower with a soft edge, so the knob painted next hides
  // all but its rim.
  c.fill(Shape::circle({centre.x, centre.y + 4}, radius), Colour::hex(0x00000040), 6.0);
  c.fill(Shape::circle(centre, radius), kWhite);
  c.fill(Shape::circle(centre, radius * 0.72).outline(4), kLight);
  c.fill(Shape::circle({centre.x - radius * 0.3, centre.y - radius * 0.3}, radius * 0.18),
         kWhite.withAlpha(0.8), 8.0);
}

void botonSaltar(Canvas& c) {
  buttonDisc(c);
  // Head, shaft and a bar below for the ground. The shaft starts at y = 42, inside the head, which
  // ends at y = 60, so no gap shows between them.
  c.fill(arrowHead({64, 64}, -std::numbers::pi / 2, 34, 30, 50), kWhite);
  c.fill(Shape::capsule({64, 42}, {64, 76}, 14), kWhite);
  c.fill(Shape::capsule({38, 92}, {90, 92}, 8), kWhite);
}

// A stick figure in 128 x 128: the head and the joints of its pose, limbs as round strokes.
struct Pose {
  Point head, neck, hip;
  Point elbowFront, handFront, elbowBack, handBack;
  Point kneeFront, footFront, kneeBack, footBack;
};

// Each limb is one polyline through its middle joint, so it bends there without a break.
// Everything is the same opaque white, so overlaps at the neck and hip don't show.
void figure(Canvas& c, const Pose& p) {
  constexpr double kLimb = 10;
  c.fill(Shape::circle(p.head, 10), kWhite);
  c.fill(Shape::capsule(p.neck, p.hip, 13), kWhite);
  c.fill(Shape::polyline({p.neck, p.elbowFront, p.handFront}, kLimb), kWhite);
  c.fill(Shape::polyline({p.neck, p.elbowBack, p.handBack}, kLimb), kWhite);
  c.fill(Shape::polyline({p.hip, p.kneeFront, p.footFront}, kLimb), kWhite);
  c.fill(Shape::polyline({p.hip, p.kneeBack, p.footBack}, kLimb), kWhite);
}

void iconoCorrer(Canvas& c) {
  // The head is 16 pixels to the right of the hip, which makes the figure lean the way it runs.
  figure(c, {.head = {74, 30},
             .neck = {68, 45},
             .hip = {58, 70},
             .elbowFront = {82, 54},
             .handFront = {92, 44},
             .elbowBack = {52, 50},
             .handBack = {42, 62},
             .kneeFront = {78, 80},
             .footFront = {76, 100},
             .kneeBack = {48, 84},
             .footBack = {32, 88}});
  // Three strokes trailing behind the runner, 14 pixels apart. Each ends 3 pixels sooner than the
  // one above: at x = 32, 29 and 26.
  for (int i = 0; i < 3; ++i) {
    const double y = 50 + i * 14;
    c.fill(Shape::capsule({20, y}, {32.0 - i * 3, y}, 5), kWhite.withAlpha(0.8));
  }
}

void botonCorrer(Canvas& c) {
  buttonDisc(c);
  // The icon is painted over the disc, never before it; the table also offers the same icon by
  // itself.
  iconoCorrer(c);
}

void iconoCaminar(Canvas& c) {
  // Head and hip are only 4 pixels apart sideways, so this figure stands nearly upright, unlike
  // the runner.
  figure(c, {.head = {66, 28},
             .neck = {64, 44},
             .hip = {62, 72},
             .elbowFront = {72, 58},
             .handFront = {76, 72},
             .elbowBack = {56, 58},
             .handBack = {52, 70},
             .kneeFront = {70, 86},
             .footFront = {76, 102},
             .kneeBack = {58, 87},
             .footBack = {50, 102}});
}

void botonCaminar(Canvas& c) {
  buttonDisc(c);
  iconoCaminar(c);
}

void botonInteractuar(Canvas& c) {
  buttonDisc(c);
  // An open hand, palm towards the viewer: palm, four fingers and the thumb.
  const Shape palm = Shape::rect(42, 58, 42, 36, 12);
  const std::array<std::array<double, 2>, 4> fingers{{{47, 36}, {58, 28}, {69, 30}, {80, 40}}};
  Shape hand = palm;
  // Each finger runs from its own tip down to y = 70, inside the palm that starts at y = 58, so
  // its root is hidden. The parts are joined into one shape and filled once.
  for (auto [x, top] : fingers) hand = hand | Shape::capsule({x, top}, {x, 70}, 11);
  // The thumb starts inside the palm too and leaves it to the left.
  hand = hand | Shape::capsule({44, 82}, {30, 62}, 12);
  c.fill(hand, kWhite);
}

// The disc alone, for a button whose icon is a picture of its own laid over it.
void botonRedondo(Canvas& c) {
  buttonDisc(c);
}

// Fire: a bullet, point up, with its case's rim.
void botonDisparar(Canvas& c) {
  buttonDisc(c);
  // The capsule rounds the point, and the rectangle, from x = 49 to 79, squares off the lower end
  // down to y = 86. The rim below starts at y = 90, leaving a gap of 4 pixels.
  c.fill(Shape::capsule({64, 40}, {64, 70}, 30) | Shape::rect(49, 56, 30, 30), kWhite);
  c.fill(Shape::rect(43, 90, 42, 10, 3), kWhite);
}

// Aim: a scope's sight, a ring with four ticks and a dot at its centre.
void botonApuntar(Canvas& c) {
  buttonDisc(c);
  const Point centre = centreOf(c);
  c.fill(Shape::circle(centre, 28).outline(7), kWhite);
  // Each tick runs from 22 to 42 pixels away from the centre, so it crosses the ring of radius 28.
  c.fill(Shape::capsule({64, 22}, {64, 42}, 4) | Shape::capsule({64, 86}, {64, 106}, 4) |
             Shape::capsule({22, 64}, {42, 64}, 4) | Shape::capsule({86, 64}, {106, 64}, 4),
         kWhite);
  c.fill(Shape::circle(centre, 6), kWhite);
}

// Strike: a burst, eight points round a solid centre.
void botonGolpear(Canvas& c) {
  buttonDisc(c);
  const Point centre = centreOf(c);
  std::vector<Point> points;
  // Sixteen corners, 22.5 degrees apart, alternate between 44 and 22 pixels from the centre.
  // Starting at -π/2 puts the first point straight up.
  for (int i = 0; i < 16; ++i) {
    const double angle = i * std::numbers::pi / 8 - std::numbers::pi / 2;
    const double reach = i % 2 == 0 ? 44 : 22;
    points.push_back({centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)});
  }
  c.fill(Shape::polygon(std::move(points)), kWhite);
}

void botonPausa(Canvas& c) {
  // Sized as shares of the canvas: the bars cover 0.34 to 0.45 and 0.55 to 0.66 of the width,
  // evenly about the middle.
  const Shape bars =
      Shape::rect(c.width() * 0.34, c.height() * 0.28, c.width() * 0.11, c.height() * 0.44, 3) |
      Shape::rect(c.width() * 0.55, c.height() * 0.28, c.width() * 0.11, c.height() * 0.44, 3);
  // The bars are cut out of the plate, not painted on it, so what lies behind the button shows
  // through them.
  c.fill(frame(c, 3, 16) - bars, kWhite);
}

void ventana(Canvas& c) {
  const Shape body = frame(c, 4, 28);
  c.fill(body, kLight);
  // A lighter band along the top; intersecting it with the body keeps it within the rounded
  // corners.
  c.fill(Shape::rect(4, 4, c.width() - 8, 64, 28) & body, kWhite.withAlpha(0.6));
  c.fill(body.grown(-3).outline(6), kWhite);
  c.fill(frame(c, 16, 18).outline(2), kWhite.withAlpha(0.5));
}

void botonAlargado(Canvas& c) {
  // The radius is half the body's height, 33 of 66 on a 70-pixel canvas, so both ends are half
  // circles.
  const Shape body = frame(c, 2, c.height() / 2.0 - 2);
  c.fill(body, kLight);
  // The gloss covers the upper 45 percent and is cut to the body, since its own rectangle has
  // square corners.
  c.fill(body & Shape::rect(0, 0, c.width(), c.height() * 0.45), kWhite.withAlpha(0.55));
  c.fill(body.grown(-1.5).outline(3), kWhite);
}

// The bubble's body fills the top of the picture; its tail points down from the left.
void burbuja(Canvas& c) {
  const double tailHeight = 26;
  const Shape body = Shape::rect(3, 3, c.width() - 6, c.height() - 6 - tailHeight, 36);
  // The body's lower edge, 3 + (200 - 6 - 26) = 171 on a 200-pixel canvas. The tail starts 12
  // pixels above it so the two overlap, and its tip reaches y = 197.
  const double bottom = c.height() - 3 - tailHeight;
  const Shape tail =
      Shape::polygon({{96, bottom - 12}, {150, bottom - 12}, {88, c.height() - 3.0}});
  // Joined before outlining, so the outline goes round body and tail together and no line cuts
  // across where they meet.
  const Shape bubble = body | tail;
  c.fill(bubble, kWhite.withAlpha(0.85));
  c.fill(bubble.grown(-2).outline(4), kWhite);
}

void flecha(Canvas& c) {
  const Point centre = centreOf(c);
  // Points down, as y grows downwards: the tip is at y = 48 and the base at y = 18 on the 64-pixel
  // canvas, before growing by 2.
  c.fill(arrowHead({centre.x, centre.y - 6}, std::numbers::pi / 2, 22, 30, 44).grown(2), kWhite);
}

void panel(Canvas& c) {
  const Shape body = frame(c, 3, 24);
  // Slightly see-through, while the border painted next is opaque and the thin inner line partly
  // so.
  c.fill(body, kWhite.withAlpha(0.88));
  c.fill(body.grown(-2).outline(4), kWhite);
  c.fill(frame(c, 14, 14).outline(2), kWhite.withAlpha(0.7));
}

// Painters with literal coordinates, such as the 128-pixel buttons and the 64-pixel tick, must be
// changed together with the size in their row.
constexpr std::array kHud{
    Recipe{"HUD/CheckVacio", 64, 64, checkVacio},
    Recipe{"HUD/CheckVerde", 64, 64, checkVerde},
    Recipe{"HUD/JoystickBase", 256, 256, joystickBase},
    Recipe{"HUD/JoystickMando", 128, 128, joystickMando},
    Recipe{"HUD/BotonSaltar", 128, 128, botonSaltar},
    Recipe{"HUD/BotonCorrer", 128, 128, botonCorrer},
    Recipe{"HUD/BotonCaminar", 128, 128, botonCaminar},
    Recipe{"HUD/BotonInteractuar", 128, 128, botonInteractuar},
    Recipe{"HUD/BotonRedondo", 128, 128, botonRedondo},
    Recipe{"HUD/IconoCorrer", 128, 128, iconoCorrer},
    Recipe{"HUD/IconoCaminar", 128, 128, iconoCaminar},
    Recipe{"HUD/BotonGolpear", 128, 128, botonGolpear},
    Recipe{"HUD/BotonDisparar", 128, 128, botonDisparar},
    Recipe{"HUD/BotonApuntar", 128, 128, botonApuntar},
    Recipe{"HUD/BotonPausa", 64, 64, botonPausa},
    Recipe{"HUD/Ventana", 760, 520, ventana},
    Recipe{"HUD/BotonAlargado", 380, 70, botonAlargado},
    Recipe{"Dialogos/Burbuja", 760, 200, burbuja},
    Recipe{"Dialogos/Flecha", 64, 64, flecha},
    Recipe{"Dialogos/Panel", 1200, 220, panel},
};

}  // namespace

// The span looks into the static table, so it stays valid for the whole run.
std::span<const Recipe> hudSprites() {
  return kHud;
}

}  // namespace sprites
