#include "tools/meshes/PersonaModels.h"

#include <array>
#include <cmath>

#include "tools/meshes/Shapes.h"

namespace meshes {
namespace {

// The body parts the clothes sit on, as the person template sizes them.
// Chest (Torso space): an upright capsule, centre 0.27 up, 0.18 by 0.11 across, 0.54 tall.
constexpr Vec3 kChestCentre{0, 0.27, 0};
constexpr double kChestX = 0.18, kChestZ = 0.11;
// Skirt (Caderas space): an elliptic cylinder 0.2 by 0.15 across, from -0.44 to 0.04.
constexpr Vec3 kSkirtCentre{0, -0.2, 0};
constexpr double kSkirtX = 0.2, kSkirtZ = 0.15;
constexpr Vec3 kApronSkirtNode{0, -0.17, 0.15};
// Skull (Cabeza space): an ellipsoid centred 0.13 up.
constexpr Vec3 kSkullCentre{0, 0.13, 0};
constexpr Vec3 kSkullRadii{0.115, 0.135, 0.125};

// The bib of an apron over the chest's front, 8 mm clear of it, from the waist to the chest,
// with its neck strap.
void Delantal(MeshBuilder& model) {
  model.Use("Delantal");
  AddCurvedPanel(model,
                 {kChestCentre, kChestX + 0.008, kChestZ + 0.008, -0.2, 0.1, -52, 52, 1, 8, 3});
  AddCurvedPanel(model,
                 {kChestCentre, kChestX * 0.55, kChestZ + 0.01, 0.1, 0.26, -40, 40, 1, 4, 1});
}

// The apron's skirt over the front of a dress, widening a little to the hem. Its node stands at
// kApronSkirtNode, on the skirt's front: the pivot the sitting clips turn it about onto the lap.
void DelantalFalda(MeshBuilder& model) {
  model.Use("Delantal");
  AddCurvedPanel(model, {kSkirtCentre - kApronSkirtNode, kSkirtX + 0.008, kSkirtZ + 0.008, -0.22,
                         0.2, -55, 55, 1.06, 8, 2});
}

// Short hair: a cap over the skull down to the brow at the front, over the ears' tops at the
// sides and to the nape at the back.
void Pelo(MeshBuilder& model) {
  model.Use("Pelo");
  const Vec3 radii = kSkullRadii + Vec3{0.012, 0.014, 0.014};
  model.Ellipsoid(kSkullCentre + Vec3{0, 0.006, -0.004}, radii, 14, 9, false, {},
                  [](double fromTop, double around) {
                    return fromTop < 94 - 26 * std::cos(around * 3.14159265358979323846 / 180);
                  });
}

// Long hair falling from the back of the head to the shoulders, wider at its ends.
void PeloLargo(MeshBuilder& model) {
  model.Use("Pelo");
  AddCurvedPanel(model, {kSkullCentre, kSkullRadii.x + 0.018, kSkullRadii.z + 0.018, -0.28, 0.02,
                         100, 260, 1.25, 8, 3});
}

// A shoe in the unit box of the template's Zapato, +Z its toe: a sole, the upper over the heel
// and instep, and a rounded toe cap.
void Zapato(MeshBuilder& model) {
  model.Use("Zapato");
  model.Box({0, -0.4, 0}, {1, 0.2, 1});
  model.Frustum({0, 0.0, -0.2}, {0.92, 0.6, 0.6}, 0.9, 0.8);
  model.Ellipsoid(
      {0, -0.3, 0.1}, {0.46, 0.42, 0.4}, 10, 6, false, {},
      [](double fromTop, double around) { return fromTop < 95 && std::abs(around) < 95; });
}

constexpr std::array kRecipes{
    Recipe{"Personas/Delantal", "An apron's bib in the space of Caderas/Torso.", Delantal},
    Recipe{"Personas/DelantalFalda", "An apron's skirt in the space of Caderas/DelantalFalda.",
           DelantalFalda},
    Recipe{"Personas/Pelo", "Short hair in the space of Caderas/Torso/Cabeza.", Pelo},
    Recipe{"Personas/PeloLargo", "Long hair in the space of Caderas/Torso/Cabeza.", PeloLargo},
    Recipe{"Personas/Zapato", "A shoe in the unit box of Zapato, +Z its toe.", Zapato},
};

}  // namespace

std::span<const Recipe> personaModels() {
  return kRecipes;
}

}  // namespace meshes
