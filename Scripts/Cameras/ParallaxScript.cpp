/*
 * Sets the layer's position afresh each physics tick from the camera's position times
 * relativeMove, so no error builds up; at 0.3, a camera at x = 10 puts the layer at x = 3.
 */
#include "Scripts/Cameras/ParallaxScript.h"

#include "engine/core/ClassBuilder.h"

void ParallaxScript::OnPhysicsTick() {
  if (!cam) return;
  const engine::Vec3 camara = cam->Position();
  const float y = lockY ? Node().Position().y : camara.y * relativeMove;
  Node().SetPosition(engine::Vec3{camara.x * relativeMove, y, 0.0f});
}

void ParallaxScript::Describe(engine::ClassBuilder<ParallaxScript>& c) {
  c.Field("cam", &ParallaxScript::cam)
      .Field("relativeMove", &ParallaxScript::relativeMove)
      .Field("lockY", &ParallaxScript::lockY);
}

REGISTER_CLASS(ParallaxScript)
