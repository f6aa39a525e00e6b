/*
 * Eases a camera node after its target by blending position and rotation from their current values
 * each frame, so it lags behind and catches up gradually. With no target it stays where it is.
 */
#include "Scripts/Niveles/Nivel5/CamaraScript.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"

void CamaraScript::Describe(engine::ClassBuilder<CamaraScript>& c) {
  c.Field("target", &CamaraScript::target)
      .Field("smoothSpeed", &CamaraScript::smoothSpeed)
      .Field("rotationSpeed", &CamaraScript::rotationSpeed)
      .Field("offset", &CamaraScript::offset);
}
REGISTER_CLASS(CamaraScript)

// The position step is a fraction per frame, not per second, as the scene's values expect.
void CamaraScript::OnLateTick() {
  if (!target) return;
  engine::SceneNode& camara = Node();
  engine::Vec3 posicion = camara.Position();
  // With a fraction of 0.125 and a gap of 8 units, the first frame closes 1 unit and the next
  // 0.875. The clamp keeps the step from overshooting the goal or moving away from it.
  camara.SetPosition(posicion + (target->Position() + offset - posicion) *
                                    std::clamp(smoothSpeed, 0.0f, 1.0f));
  engine::Quat rumbo = engine::FromEuler({0.0f, target->EulerAngles().y, 0.0f});
  camara.SetRotation(engine::Lerp(camara.Rotation(), rumbo, rotationSpeed * Time().DeltaTime()));
}
