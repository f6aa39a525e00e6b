#include "tools/meshes/WeaponModels.h"

#include <array>
#include <utility>
#include <vector>

namespace meshes {
namespace {

using Outline = std::vector<std::pair<double, double>>;

// A side outline (Z forward, Y up) given the gun's thickness across X.
void SideProfile(MeshBuilder& model, const Outline& outline, double thickness) {
  // RotateY(-90) takes the outline's X to +Z and the extrusion's Z across the gun.
  model.Extrude(outline, -thickness / 2, thickness / 2, Transform::RotateY(-90));
}

void Barrel(MeshBuilder& model, Vec3 muzzle, double radius, double length) {
  model.Cylinder({0, 0, 0}, radius, length, 10, true,
                 Transform::Translate(muzzle - Vec3{0, 0, length / 2}) * Transform::RotateX(90));
}

// A pistol: the slide with its sights and ejection port over the frame, the grip raked back
// with its panels, the trigger in its guard.
void Pistola(MeshBuilder& model) {
  model.Use("Armazon");
  model.Box({0, 0.004, 0.045}, {0.03, 0.026, 0.17});
  const Transform grip = Transform::Translate({0, -0.06, -0.035}) * Transform::RotateX(-12);
  model.Frustum({0, 0, 0}, {0.031, 0.11, 0.05}, 1, 1.08, grip);
  model.Box({0, -0.03, 0.03}, {0.008, 0.006, 0.055});
  model.Box({0, -0.017, 0.056}, {0.008, 0.03, 0.006});
  model.Use("Corredera");
  model.Frustum({0, 0.033, 0.035}, {0.034, 0.03, 0.2}, 0.78, 1);
  model.Box({0, 0.052, -0.055}, {0.02, 0.008, 0.008});
  model.Box({0, 0.052, 0.125}, {0.005, 0.008, 0.008});
  model.Use("Cachas");
  model.Box({0, 0.005, 0}, {0.036, 0.075, 0.036}, grip);
  model.Use("Metal");
  Barrel(model, {0, 0.033, 0.138}, 0.007, 0.01);
  model.Box({0.0165, 0.038, 0.05}, {0.003, 0.012, 0.035});
  model.Box({0, -0.016, 0.028}, {0.005, 0.022, 0.006}, Transform::RotateX(8));
  model.Box({0, -0.005, -0.0}, {0.033, 0.01, 0.052}, grip * Transform::Translate({0, -0.055, 0}));
}

// An assault rifle: receiver, wooden stock and handguard, pistol grip, curved magazine, barrel
// with its front sight, carrying handle.
void Rifle(MeshBuilder& model) {
  model.Use("Armazon");
  model.Frustum({0, 0, 0.05}, {0.055, 0.075, 0.42}, 0.85, 1);
  model.Frustum({0, 0, 0}, {0.038, 0.1, 0.05}, 1, 1.1,
                Transform::Translate({0, -0.08, -0.05}) * Transform::RotateX(-15));
  model.Box({0, 0.062, 0.02}, {0.018, 0.02, 0.14});
  model.Use("Madera");
  SideProfile(model, {{-0.16, 0.03}, {-0.16, -0.02}, {-0.37, -0.07}, {-0.37, 0.035}}, 0.046);
  model.Frustum({0, -0.008, 0.3}, {0.056, 0.058, 0.18}, 0.9, 1);
  model.Use("Metal");
  SideProfile(model, {{0.05, -0.03}, {0.11, -0.03}, {0.13, -0.19}, {0.07, -0.2}}, 0.034);
  Barrel(model, {0, 0.012, 0.56}, 0.011, 0.18);
  model.Box({0, 0.05, 0.5}, {0.008, 0.05, 0.01});
  model.Box({0.03, 0.02, 0.1}, {0.008, 0.016, 0.05});
}

// A sniper rifle: a slimmer receiver, a long barrel, a wooden stock with a cheek rest and the
// telescopic sight on its rings.
void Francotirador(MeshBuilder& model) {
  model.Use("Armazon");
  model.Frustum({0, 0, 0.05}, {0.05, 0.065, 0.4}, 0.85, 1);
  model.Frustum({0, 0, 0}, {0.036, 0.1, 0.05}, 1, 1.1,
                Transform::Translate({0, -0.08, -0.06}) * Transform::RotateX(-15));
  model.Cylinder({0, 0, 0}, 0.022, 0.2, 12, true,
                 Transform::Translate({0, 0.075, 0.05}) * Transform::RotateX(90));
  model.Lathe({{0.022, -0.1}, {0.03, -0.14}, {0.03, -0.16}}, 12, true,
              Transform::Translate({0, 0.075, 0.05}) * Transform::RotateX(90));
  model.Lathe({{0.022, 0.1}, {0.028, 0.13}, {0.028, 0.16}}, 12, true,
              Transform::Translate({0, 0.075, 0.05}) * Transform::RotateX(90));
  for (double z : {-0.02, 0.12}) model.Box({0, 0.045, z}, {0.02, 0.03, 0.02});
  model.Use("Madera");
  SideProfile(model, {{-0.15, 0.03}, {-0.15, -0.03}, {-0.39, -0.08}, {-0.39, 0.04}, {-0.26, 0.055}},
              0.046);
  model.Frustum({0, -0.012, 0.3}, {0.05, 0.05, 0.2}, 0.9, 1);
  model.Use("Metal");
  Barrel(model, {0, 0.01, 0.75}, 0.01, 0.36);
  model.Box({0.04, 0.02, -0.02}, {0.05, 0.015, 0.015});
  model.Use("Vidrio");
  model.Lathe({{0, 0.16}, {0.026, 0.16}}, 12, false,
              Transform::Translate({0, 0.075, 0.05}) * Transform::RotateX(90));
}

constexpr std::array kRecipes{
    Recipe{"Armas/Pistola", "The pistol in the space of Armas/Pistola.", Pistola},
    Recipe{"Armas/Rifle", "The assault rifle in the space of Armas/Rifle.", Rifle},
    Recipe{"Armas/Francotirador", "The sniper rifle in the space of Armas/Francotirador.",
           Francotirador},
};

}  // namespace

std::span<const Recipe> weaponModels() {
  return kRecipes;
}

}  // namespace meshes
