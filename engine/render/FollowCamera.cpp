/*
 * Moves a node towards a goal derived from its target, jumping there the first time and closing a
 * share of the gap on later frames. The placed_ flag carries this between calls: while it is
 * false, the next Follow that takes effect jumps.
 */
#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void FollowCamera::Describe(ClassBuilder<FollowCamera>& c) {
  c.Field("Target", &FollowCamera::target)
      .Field("Offset", &FollowCamera::offset)
      .Field("Smoothing", &FollowCamera::smoothing)
      .Field("LookAtTarget", &FollowCamera::lookAtTarget)
      .Field("OffsetInTargetSpace", &FollowCamera::offsetInTargetSpace);
}

Vec3 FollowCamera::Goal() const {
  SceneNode* followed = target.Get();
  if (!followed) return Node().Position();
  Vec3 shift = offsetInTargetSpace ? followed->Rotation() * offset : offset;
  return followed->Position() + shift;
}

void FollowCamera::Follow(float seconds) {
  SceneNode* followed = target.Get();
  if (!followed || !IsLive()) return;
  Vec3 goal = Goal();
  if (!placed_ || smoothing <= 0.0f) {
    Node().SetPosition(goal);
    placed_ = true;
  } else {
    // With smoothing 0.5, one step of 0.5 s covers 1 - e^-1 = 63% of the gap; two steps of 0.25 s
    // leave the same 37%.
    float blend = 1.0f - std::exp(-std::max(seconds, 0.0f) / smoothing);
    Vec3 from = Node().Position();
    Node().SetPosition(from + (goal - from) * blend);
  }
  if (lookAtTarget) Node().LookAt(followed->Position());
}

void FollowCamera::SnapToTarget() {
  placed_ = false;
  // If the component is not live or has no target, placed_ stays false and the jump happens later.
  Follow(0.0f);
}

}  // namespace engine
