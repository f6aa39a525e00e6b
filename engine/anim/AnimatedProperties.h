// AnimatedProperties is the table of what an animation clip can drive: a property name a clip
// curve writes ("position", "Image.color", "Camera.fieldOfView") mapped to how to read and write
// its channels on a node. The anim module registers the node's own properties (local position,
// local Euler rotation, scale, active flag); other modules add theirs when installed (the ui
// module its image and label colours, the render module materials and field of view), so a clip
// can animate a component this module knows nothing about.
//
// A property has 1 to 4 float channels. Curves name a channel with a suffix: "position.y",
// "Image.color.a" (x y z w or r g b a), or give every channel at once with array keys.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneNode;

using PropertyValues = std::array<float, 4>;

struct PropertyBinding {
  int channels = 1;
  // Channels in degrees: blends take the shorter way round (350 and 10 meet at 0, not 180).
  bool angular = false;
  // Both return false when the node lacks what the property lives on (a missing component):
  // the curve is then skipped for that node.
  std::function<bool(const SceneNode&, PropertyValues&)> read;
  std::function<bool(SceneNode&, const PropertyValues&)> write;
};

class AnimatedProperties {
 public:
  static AnimatedProperties& Global();

  // Replaces any earlier binding of the same name.
  void Register(std::string name, PropertyBinding binding);
  const PropertyBinding* Find(std::string_view name) const;

  // Helper for the common case of a component's float (or colour) member.
  template <class C>
  void RegisterComponentFloats(std::string name, int channels,
                               std::function<PropertyValues(const C&)> get,
                               std::function<void(C&, const PropertyValues&)> set);

 private:
  std::map<std::string, PropertyBinding, std::less<>> bindings_;
};

// Index of a channel suffix ("x", "g", ...) or -1.
int ChannelIndex(std::string_view suffix);

}  // namespace engine

#include "engine/core/SceneNode.h"

namespace engine {

template <class C>
void AnimatedProperties::RegisterComponentFloats(
    std::string name, int channels, std::function<PropertyValues(const C&)> get,
    std::function<void(C&, const PropertyValues&)> set) {
  PropertyBinding binding;
  binding.channels = channels;
  binding.read = [get](const SceneNode& node, PropertyValues& out) {
    const C* component = node.Get<C>();
    if (!component) return false;
    out = get(*component);
    return true;
  };
  binding.write = [set](SceneNode& node, const PropertyValues& values) {
    C* component = node.Get<C>();
    if (!component) return false;
    set(*component, values);
    return true;
  };
  Register(std::move(name), std::move(binding));
}

}  // namespace engine
