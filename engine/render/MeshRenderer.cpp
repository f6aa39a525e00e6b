/*
 * Picks what is drawn: the model if one is set, otherwise the built-in shape at the requested
 * detail, with a material per slot. owned_ runs parallel to materials_ and marks slots holding
 * this renderer's private copy. Describe exposes materials_ alone, so the lists can differ in
 * length, and methods size owned_ before indexing it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void MeshRenderer::Describe(ClassBuilder<MeshRenderer>& c) {
  c.Field("Mesh", &MeshRenderer::shape)
      .Field("Model", &MeshRenderer::model)
      .Field("CastShadows", &MeshRenderer::castShadows)
      .Field("Materials", &MeshRenderer::materials_);
}

const std::shared_ptr<const Mesh>& MeshRenderer::DrawnMeshPointer(MeshDetail detail) const {
  return model ? model : Mesh::Primitive(shape, detail);
}

const Mesh& MeshRenderer::DrawnMesh() const {
  return *DrawnMeshPointer();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<const Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<const Material> MeshRenderer::SharedMaterial() const {
  return SlotMaterial(0);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
  if (materials_.empty()) materials_.resize(1);
  owned_.resize(materials_.size(), false);
  materials_[0] = std::move(material);
  owned_[0] = false;
}

const std::shared_ptr<const Material>& MeshRenderer::SlotMaterial(size_t slot) const {
  static const std::shared_ptr<const Material> fallback = Material::Default();
  if (slot < materials_.size() && materials_[slot]) return materials_[slot];
  return fallback;
}

// Copies a shared material on first use and then returns that same copy, so others holding the old
// one see no change. OwnMaterial(2) on an empty list makes three slots, with 0 and 1 null and
// answered by SlotMaterial's fallback.
Material& MeshRenderer::OwnMaterial(size_t slot) {
  if (slot >= materials_.size()) materials_.resize(slot + 1);
  owned_.resize(materials_.size(), false);
  if (!owned_[slot]) {
    materials_[slot] = std::make_shared<Material>(*SlotMaterial(slot));
    owned_[slot] = true;
  }
  // The slot's material was made here as a non-const Material.
  return const_cast<Material&>(*materials_[slot]);
}

}  // namespace engine
