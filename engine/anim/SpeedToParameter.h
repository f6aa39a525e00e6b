// SpeedToParameter writes how fast a node moves over the ground (horizontal units per second)
// into a float parameter of the AnimationController on its own node, every frame before the
// animation runs, so a walk cycle follows whatever moves the node: a capsule mover, an agent, a
// script. Scene form:
//   {"type": "SpeedToParameter", "Parameter": "Speed_f", "Source": "/Player"}
// Source empty: the node itself. At time scale 0 the parameter keeps its value.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;

class SpeedToParameter final : public GameScript {
 public:
  std::string parameter = "Speed";
  Ref<SceneNode> source;

  void OnBegin() override;
  void OnTick() override;
  static void Describe(ClassBuilder<SpeedToParameter>& c);

 private:
  SceneNode& Source() const;
  Vec3 lastPosition_{0.0f};
};

}  // namespace engine
