/*
 * Builds the table that maps property names to functions reading and writing a node's values. The
 * first call of Global creates the table and registers the node's own properties; Register and
 * Find then work on it by name. ChannelIndex turns a suffix into a position in PropertyValues.
 */
#include "engine/anim/AnimatedProperties.h"

#include "engine/core/SceneNode.h"

namespace engine {

namespace {

// Wraps a getter and setter of SceneNode as a binding of three channels. The member pointers are
// captured by value, so the lambdas stay valid after this returns; the fourth value is read as 0
// and ignored on writing.
PropertyBinding NodeVector(Vec3 (SceneNode::*get)() const, void (SceneNode::*set)(Vec3)) {
  PropertyBinding binding;
  binding.channels = 3;
  binding.read = [get](const SceneNode& node, PropertyValues& out) {
    Vec3 v = (node.*get)();
    out = {v.x, v.y, v.z, 0.0f};
    return true;
  };
  binding.write = [set](SceneNode& node, const PropertyValues& values) {
    (node.*set)(Vec3(values[0], values[1], values[2]));
    return true;
  };
  return binding;
}

void RegisterNodeProperties(AnimatedProperties& table) {
  table.Register("position", NodeVector(&SceneNode::LocalPosition, &SceneNode::SetLocalPosition));
  PropertyBinding rotation =
      NodeVector(&SceneNode::LocalEulerAngles, &SceneNode::SetLocalEulerAngles);
  rotation.angular = true;
  table.Register("rotation", std::move(rotation));
  table.Register("scale", NodeVector(&SceneNode::LocalScale, &SceneNode::SetLocalScale));
  PropertyBinding active;
  active.read = [](const SceneNode& node, PropertyValues& out) {
    out[0] = node.ActiveSelf() ? 1.0f : 0.0f;
    return true;
  };
  active.write = [](SceneNode& node, const PropertyValues& values) {
    // A blended value switches at the half: 0.5 turns the node on, 0.49 turns it off.
    node.SetActive(values[0] >= 0.5f);
    return true;
  };
  table.Register("active", std::move(active));
}

}  // namespace

AnimatedProperties& AnimatedProperties::Global() {
  // The table is never deleted, so it can still be used while other static objects are destroyed
  // at exit. The language runs this initialiser once, even when several threads arrive together.
  static AnimatedProperties* table = [] {
    auto* created = new AnimatedProperties;
    RegisterNodeProperties(*created);
    return created;
  }();
  return *table;
}

void AnimatedProperties::Register(std::string name, PropertyBinding binding) {
  bindings_[std::move(name)] = std::move(binding);
}

// The pointer stays valid while other names are added, since map entries do not move. Registering
// the same name again changes the binding it points to.
const PropertyBinding* AnimatedProperties::Find(std::string_view name) const {
  auto found = bindings_.find(name);
  return found == bindings_.end() ? nullptr : &found->second;
}

int ChannelIndex(std::string_view suffix) {
  if (suffix == "x" || suffix == "r") return 0;
  if (suffix == "y" || suffix == "g") return 1;
  if (suffix == "z" || suffix == "b") return 2;
  if (suffix == "w" || suffix == "a") return 3;
  return -1;
}

}  // namespace engine
