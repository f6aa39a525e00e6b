// FollowCamera keeps its node (usually a camera) behind a target node: each frame, after the
// scripts' late tick and before drawing, it moves towards the target's position plus Offset
// (world axes, or the target's own axes with OffsetInTargetSpace) and turns to look at the target
// when LookAtTarget is on. Smoothing is the time in seconds the camera takes to close about two
// thirds of the gap (an exponential ease on scene time, so it is the same at any frame rate);
// 0 puts it in place every frame. The first frame it follows it starts in place, so it never
// sweeps across the level when the scene opens. Switching it off (SetEnabled(false)) leaves the
// node where it is and free for scripts; switching it on again eases it back. With no target it
// does nothing.
// Scene fields: Target, Offset, Smoothing, LookAtTarget, OffsetInTargetSpace.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class ClassBuilder;
class SceneNode;

class FollowCamera : public RenderComponent<FollowCamera> {
 public:
  static void Describe(ClassBuilder<FollowCamera>& c);

  Ref<SceneNode> target;
  Vec3 offset{0.0f, 2.0f, -5.0f};
  float smoothing = 0.0f;
  bool lookAtTarget = true;
  bool offsetInTargetSpace = false;

  // Where the camera is headed this frame: the target's position plus the offset.
  Vec3 Goal() const;
  // Moves the node by a frame of `seconds` (the render system calls it each frame).
  void Follow(float seconds);
  // Puts the node at the goal at once (after a teleport of the target, a cut).
  void SnapToTarget();

 protected:
 private:
  bool placed_ = false;
};

}  // namespace engine
