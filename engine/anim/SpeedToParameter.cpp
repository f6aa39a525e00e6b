/*
 * Measures how far the source node moved between ticks and hands the controller the ground speed.
 */
#include "engine/anim/SpeedToParameter.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"

namespace engine {

void SpeedToParameter::Describe(ClassBuilder<SpeedToParameter>& c) {
  c.Field("Parameter", &SpeedToParameter::parameter).Field("Source", &SpeedToParameter::source);
}

SceneNode& SpeedToParameter::Source() const {
  return source ? *source : Node();
}

void SpeedToParameter::OnBegin() {
  lastPosition_ = Source().Position();
}

void SpeedToParameter::OnTick() {
  float seconds = Time().DeltaTime();
  // lastPosition_ is left as it was, so movement made meanwhile counts in the next tick that has
  // time.
  if (seconds <= 0.0f) return;
  Vec3 position = Source().Position();
  Vec3 moved = position - lastPosition_;
  lastPosition_ = position;
  // Moving 3 in x and 4 in z over 0.5 seconds gives 5 / 0.5 = 10; y is left out.
  if (auto* controller = Node().Get<AnimationController>())
    controller->SetFloat(parameter, glm::length(Vec2(moved.x, moved.z)) / seconds);
}

}  // namespace engine
