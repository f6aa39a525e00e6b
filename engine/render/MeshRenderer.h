// MeshRenderer draws a mesh at its node: a built-in primitive (scene field "Mesh": Box, Sphere,
// Capsule, Cylinder, Plane, Quad) or an OBJ model ("Model": path under content/meshes/), with an
// ordered list of material slots ("Materials": paths under content/materials/), slot i drawing
// submesh i. Materials() hands out a copy of the slot list and SetMaterials() replaces it whole.
// OwnMaterial() gives this renderer a private copy of a slot's material on first access, so a
// script can recolour one object without touching the others that share the material.
// Switching the component off (SetEnabled(false)) hides the mesh.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class ClassBuilder;

class MeshRenderer : public RenderComponent<MeshRenderer> {
 public:
  static void Describe(ClassBuilder<MeshRenderer>& c);

  PrimitiveShape shape = PrimitiveShape::Box;
  std::shared_ptr<const Mesh> model;  // drawn instead of the primitive when set
  bool castShadows = true;

  const Mesh& DrawnMesh() const;
  // The primitive at that detail (a model has only one).
  const std::shared_ptr<const Mesh>& DrawnMeshPointer(MeshDetail detail = MeshDetail::Fine) const;

  std::vector<std::shared_ptr<const Material>> Materials() const { return materials_; }
  void SetMaterials(std::vector<std::shared_ptr<const Material>> materials);
  // Slot 0; the default grey material when the list is empty.
  std::shared_ptr<const Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<const Material> material);
  // The material a slot draws with (Default() when the slot does not exist).
  const std::shared_ptr<const Material>& SlotMaterial(size_t slot) const;
  Material& OwnMaterial(size_t slot = 0);

 private:
  std::vector<std::shared_ptr<const Material>> materials_;
  std::vector<bool> owned_;  // slot holds this renderer's private copy
};

}  // namespace engine
