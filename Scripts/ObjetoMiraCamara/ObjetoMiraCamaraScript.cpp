/*
 * Captures the main camera's node and the authored scale once at OnBegin, then reapplies both
 * orientation and scale each tick. Scaling starts from originalScale, so growth never compounds.
 */
#include "Scripts/ObjetoMiraCamara/ObjetoMiraCamaraScript.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kEscalaMinima = 1.5f;
}

void ObjetoMiraCamaraScript::OnBegin() {
  if (engine::Camera* principal = engine::Camera::Main(GetEngine()))
    cameraTransform = &principal->Node();
  originalScale = Node().LocalScale();
}

void ObjetoMiraCamaraScript::OnTick() {
  // Looks along the camera's forward, not at its position, so the marker stays parallel to the
  // view.
  if (cameraTransform)
    Node().LookAt(Node().Position() + cameraTransform->Forward(), cameraTransform->Up());
  if (!player || maxDistance == 0.0f) return;
  const float distancia = glm::length(Node().Position() - player->Position());
  // With the defaults the floor holds up to distance 50 (1 + 50/10 * 0.1 = 1.5); at 100 the factor
  // is 2.
  const float multiplicador = std::max(kEscalaMinima, 1.0f + distancia / maxDistance * scaleFactor);
  Node().SetLocalScale(originalScale * multiplicador);
}

void ObjetoMiraCamaraScript::Describe(engine::ClassBuilder<ObjetoMiraCamaraScript>& c) {
  c.Field("player", &ObjetoMiraCamaraScript::player)
      .Field("scaleFactor", &ObjetoMiraCamaraScript::scaleFactor)
      .Field("maxDistance", &ObjetoMiraCamaraScript::maxDistance);
}

REGISTER_CLASS(ObjetoMiraCamaraScript)
