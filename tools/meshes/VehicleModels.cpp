#include "tools/meshes/VehicleModels.h"

#include <array>

namespace meshes {
namespace {

// A school bus body, +Z its front: the painted shell with a rounded roof, two black bands along
// each side, black wheel arches and bumper at the back, head and tail lights, the rear window
// and emergency door.
void Bus(MeshBuilder& model) {
  model.Use("Carroceria");
  model.Frustum({0, -0.04, 0}, {1, 0.92, 1}, 0.985, 1);
  model.Frustum({0, 0.46, 0}, {0.985, 0.08, 0.995}, 0.86, 0.97);
  model.Use("Negro");
  for (double side : {-1.0, 1.0}) {
    for (double y : {-0.1, -0.24}) model.Box({side * 0.5, y, 0}, {0.012, 0.035, 0.995});
    for (double z : {-0.333, 0.333}) model.Box({side * 0.5, -0.36, z}, {0.014, 0.28, 0.15});
  }
  model.Box({0, -0.43, -0.5}, {1.0, 0.12, 0.02});
  model.Use("Faro");
  for (double x : {-0.36, 0.36}) model.Box({x, -0.3, 0.5}, {0.12, 0.07, 0.012});
  model.Use("FaroTrasero");
  for (double x : {-0.38, 0.38}) model.Box({x, -0.22, -0.5}, {0.08, 0.1, 0.012});
  model.Use("Vidrio");
  for (double x : {-0.22, 0.22}) model.Box({x, 0.2, -0.5}, {0.34, 0.3, 0.012});
  model.Use("Negro");
  model.Box({0, -0.05, -0.5}, {0.02, 0.85, 0.014});
}

// A wheel: the tyre with rounded shoulders and the hub cap on both faces.
void Rueda(MeshBuilder& model) {
  model.Use("Llanta");
  model.Lathe({{0.3, -1.0}, {0.44, -1.0}, {0.5, -0.7}, {0.5, 0.7}, {0.44, 1.0}, {0.3, 1.0}}, 14,
              true);
  model.Use("Tapacubos");
  model.Lathe({{0, -1.04}, {0.3, -1.0}}, 14, false);
  model.Lathe({{0.3, 1.0}, {0, 1.04}}, 14, false);
}

// A car's lower body in the unit box, +Z its front: the painted shell with a sloping bonnet
// and boot, black wheel arches, bumpers and grille, headlights and tail lights. Wheels stand at
// a third of the length from the middle, as the cars' wheel nodes do.
void Auto(MeshBuilder& model) {
  model.Use("Carroceria");
  model.Frustum({0, -0.05, 0}, {1, 0.7, 1}, 0.97, 0.99);
  model.Frustum({0, 0.38, 0}, {0.97, 0.16, 0.99}, 0.97, 0.9);
  model.Use("Negro");
  for (double side : {-1.0, 1.0})
    for (double z : {-0.325, 0.325}) model.Box({side * 0.5, -0.2, z}, {0.014, 0.5, 0.2});
  for (double end : {-1.0, 1.0}) model.Box({0, -0.34, end * 0.49}, {1.01, 0.22, 0.04});
  model.Box({0, 0.05, 0.5}, {0.4, 0.2, 0.012});
  model.Use("Faro");
  for (double x : {-0.33, 0.33}) model.Box({x, 0.1, 0.5}, {0.2, 0.16, 0.014});
  model.Use("FaroTrasero");
  for (double x : {-0.36, 0.36}) model.Box({x, 0.12, -0.5}, {0.18, 0.14, 0.014});
}

// A car's cabin in the unit box: the painted roof and pillars over a band of side windows, the
// windscreen and the rear window (under a car's own glass nodes where it has them).
void Cabina(MeshBuilder& model) {
  model.Use("Carroceria");
  model.Frustum({0, 0, 0}, {1, 1, 1}, 0.88, 0.94);
  model.Use("Vidrio");
  for (double side : {-1.0, 1.0}) {
    const Transform lean =
        Transform::Translate({side * 0.475, -0.02, 0}) * Transform::RotateZ(side * 3.4);
    for (double z : {-0.24, 0.22}) model.Box({0, 0, z}, {0.02, 0.62, 0.38}, lean);
    model.Box({0, -0.02, side * 0.485}, {0.8, 0.62, 0.03});
  }
}

// A quadcopter's body in the unit box, +Z its front: an octagonal shell with bevelled edges, a
// raised battery cover and two lights at the front.
void Dron(MeshBuilder& model) {
  model.Use("Cuerpo");
  const Transform turn = Transform::RotateY(22.5);
  model.Lathe({{0, -0.5}, {0.4, -0.5}, {0.53, -0.15}, {0.53, 0.1}, {0.42, 0.3}, {0, 0.3}}, 8, false,
              turn);
  model.Use("Tapa");
  model.Lathe({{0.3, 0.3}, {0.3, 0.42}, {0.22, 0.5}, {0, 0.5}}, 8, false, turn);
  model.Use("Faro");
  for (double x : {-0.16, 0.16}) model.Box({x, -0.05, 0.47}, {0.1, 0.16, 0.04});
}

// A helicopter's cabin in the unit sphere, +Z its nose: a faceted teardrop, fuller at the
// nose, narrowing to the tail boom, with the engine housing and its intakes on the roof.
void Helicoptero(MeshBuilder& model) {
  model.Use("Carroceria");
  const Transform alongZ = Transform::RotateX(90);
  model.Lathe({{0, -0.5},
               {0.2, -0.47},
               {0.38, -0.3},
               {0.47, -0.05},
               {0.47, 0.18},
               {0.4, 0.35},
               {0.24, 0.46},
               {0, 0.5}},
              10, false, alongZ);
  model.Frustum({0, 0.42, -0.08}, {0.36, 0.16, 0.46}, 0.8, 0.85);
  model.Use("Negro");
  for (double x : {-0.16, 0.16}) model.Box({x, 0.44, 0.1}, {0.04, 0.08, 0.1});
}

// An airliner's fuselage in the unit box, its nose at -Z: a faceted tube with a rounded nose
// and tapering tail, a row of cabin windows down each side, the cockpit windows and scorch
// marks where it burnt.
void Fuselaje(MeshBuilder& model) {
  model.Use("Carroceria");
  model.Lathe({{0, -0.5},
               {0.24, -0.47},
               {0.41, -0.39},
               {0.5, -0.24},
               {0.5, 0.28},
               {0.43, 0.42},
               {0.3, 0.5},
               {0, 0.5}},
              10, false, Transform::RotateX(90));
  model.Use("Ventanas");
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 12; ++i)
      model.Box({side * 0.465, 0.14, -0.26 + i * 0.05}, {0.05, 0.12, 0.022});
    model.Box({0, 0, 0}, {0.18, 0.1, 0.03},
              Transform::Translate({side * 0.22, 0.2, -0.41}) * Transform::RotateY(side * 40));
  }
  model.Use("Quemado");
  model.Box({0.46, -0.05, 0.05}, {0.07, 0.5, 0.16});
  model.Box({-0.4, 0.3, 0.3}, {0.22, 0.18, 0.14});
}

constexpr std::array kRecipes{
    Recipe{"Vehiculos/Bus", "A school bus body in the unit box, +Z its front.", Bus},
    Recipe{"Vehiculos/Auto", "A car's lower body in the unit box, +Z its front.", Auto},
    Recipe{"Vehiculos/Cabina", "A car's cabin in the unit box, +Z its front.", Cabina},
    Recipe{"Vehiculos/Helicoptero", "A helicopter's cabin in the unit sphere, +Z its nose.",
           Helicoptero},
    Recipe{"Vehiculos/Fuselaje", "An airliner's fuselage in the unit box, its nose at -Z.",
           Fuselaje},
    Recipe{"Vehiculos/Dron", "A quadcopter's body in the unit box, +Z its front.", Dron},
    Recipe{"Vehiculos/Rueda", "A wheel in the unit cylinder, its axle along Y.", Rueda},
};

}  // namespace

std::span<const Recipe> vehicleModels() {
  return kRecipes;
}

}  // namespace meshes
